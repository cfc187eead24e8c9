/*
 * Checks how the layout audit judges text that an animation scales. Each case builds an
 * application with one line of text inside an animated bubble, ticks the world for a set number of
 * frames and then audits it. What decides the verdict is whether the clip is still on its way, has
 * ended or loops, as well as the text's size at that moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/LayoutAudit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/widgets/Label.h"

namespace tidebook {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Both axes run from one scale to the other in 0.2 s, which is 12 frames. The empty path aims the
// tracks at the animator's own object, so the bubble is scaled and the text inside it shrinks
// along with it.
std::shared_ptr<AnimationClip> ScaleClip(bool looping, float from, float to) {
  auto clip = std::make_shared<AnimationClip>("Scale", looping);
  clip->AddTrack("", "scale.x", {{0.0f, from}, {0.2f, to}});
  clip->AddTrack("", "scale.y", {{0.0f, from}, {0.2f, to}});
  return clip;
}

// A speech bubble whose line a clip scales: the line is 30 px at full size.
struct Bubble {
  explicit Bubble(std::shared_ptr<AnimationClip> clip) {
    GameObject& root = app.world().CreateObject("Screen");
    root.transform().size = {1920, 1080};
    GameObject& bubble = root.CreateChild("Bubble");
    bubble.transform().size = {560, 150};
    GameObject& line = bubble.CreateChild("Message");
    line.transform().size = {500, 110};
    line.AddComponent<Label>("Ahoy");
    bubble.AddComponent<Animator>().AddState("Scale", std::move(clip));
  }
  std::vector<std::string> AuditAfter(int frames) {
    for (int i = 0; i < frames; ++i) app.world().Tick(kFrame);
    return LayoutAudit::Run(app.world());
  }
  // Static, because it supplies the options while the application member is still being
  // constructed.
  static ApplicationOptions Headless() {
    ApplicationOptions options;
    options.headless = true;
    return options;
  }
  Application app{Headless()};
};

// A view on its way in is judged once it has arrived; one held small, or looping small, is a fault.
TEST(LayoutAudit, AScaledTextIsJudgedOnceItsClipHasPlayed) {
  struct Case {
    const char* what;
    bool looping;
    float to;
    int frames;
    bool reported;
  };
  // Six frames are half of the clip and twenty are well past its end. Half way from 0.4 to 1 the
  // text is at about 0.7, or 21 px: already under the limit, yet not reported because the clip is
  // still opening.
  const Case cases[] = {
      {"opening, half way", false, 1.0f, 6, false},
      {"open", false, 1.0f, 20, false},
      {"held small at its end", false, 0.4f, 20, true},
      {"looping small", true, 0.4f, 6, true},
  };
  for (const Case& c : cases) {
    Bubble bubble(ScaleClip(c.looping, 0.4f, c.to));
    const std::vector<std::string> problems = bubble.AuditAfter(c.frames);
    EXPECT_EQ(!problems.empty(), c.reported) << c.what << (problems.empty() ? "" : ": " + problems.front());
    if (c.reported && !problems.empty()) {
      // The size reported is the one on screen, 30 px times 0.4, and the path names the text
      // rather than the scaled bubble.
      EXPECT_NE(problems.front().find("Screen/Bubble/Message is 12 px, under 24"), std::string::npos) << problems.front();
    }
  }
}

}  // namespace
}  // namespace tidebook
