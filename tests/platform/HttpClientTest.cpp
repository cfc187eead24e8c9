/*
 * Exercises HttpClient against a LocalHttpServer running in the same process. The tests that need
 * routes register them before starting the server, then send requests through Fetch, which turns
 * the client's start, poll and read steps into one blocking call. Expectations look at the
 * returned response, at whether the client is busy, and at the requests the server recorded. One
 * client is often used for several requests in a row, so a failed request must leave it ready for
 * the next.
 */
#include "platform/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/LocalHttpServer.h"

namespace tidebook {
namespace {

// Starts a request and calls Poll every millisecond until it reports completion, then returns the
// response by value, so a later request on the same client cannot change it. The steady clock
// keeps the ten second limit independent of changes to the system time; a request that hangs ends
// in an exception, which fails the test instead of blocking the run.
HttpResponse Fetch(HttpClient& client, const std::string& url, const HttpClient::Headers& headers = {}) {
  client.Get(url, headers);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!client.Poll()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("request never finished");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return client.Response();
}

class HttpClientTest : public testing::Test {
 protected:
  LocalHttpServer server;
};

TEST_F(HttpClientTest, BodyArrivesAndErrorStatusesFail) {
  server.Route("/hello.txt", 200, "ahoy");
  server.Route("/gone", 404, "not here");
  server.Route("/broken", 500, "oops");
  server.Start();
  HttpClient client;

  const HttpResponse hello = Fetch(client, server.BaseUrl() + "/hello.txt");
  EXPECT_TRUE(hello.Succeeded()) << hello.error;
  EXPECT_EQ(hello.status_code, 200);
  EXPECT_EQ(hello.body, "ahoy");
  EXPECT_FALSE(client.Busy());

  // The third path has no route, so the server's own answer to an unknown path has to fail the
  // same way. The bodies sent with the 404 and the 500 must not reach the caller.
  for (const char* path : {"/gone", "/broken", "/never-routed"}) {
    const HttpResponse failed = Fetch(client, server.BaseUrl() + path);
    EXPECT_FALSE(failed.Succeeded()) << path;
    EXPECT_TRUE(failed.body.empty()) << path;
    EXPECT_NE(failed.error.find("HTTP status"), std::string::npos) << failed.error;
  }
}

TEST(HttpClient, NoServerIsANetworkError) {
  std::string unused_url;
  {
    // The server lives only long enough to give a URL with a real port. It is destroyed before the
    // fetch, so nothing should be listening there.
    LocalHttpServer closed_again;
    closed_again.Start();
    unused_url = closed_again.BaseUrl() + "/x";
  }
  HttpClient client;
  const HttpResponse response = Fetch(client, unused_url);
  EXPECT_FALSE(response.Succeeded());
  // Status 0 means that no HTTP answer arrived, which tells this case from an error status.
  EXPECT_EQ(response.status_code, 0);
}

TEST_F(HttpClientTest, BodiesOverTheCapAreRefusedWithOrWithoutADeclaredLength) {
  const std::string big(4096, 'x');
  server.Route("/declared", 200, big);
  // No length is declared here, so the cap has to be applied to the bytes as they come in.
  server.RouteStreamed("/streamed", big);
  server.Route("/small", 200, std::string(1024, 'y'));
  server.Start();
  HttpClient::Limits limits;
  limits.max_body_bytes = 1024;
  HttpClient client(limits);

  for (const char* path : {"/declared", "/streamed"}) {
    const HttpResponse response = Fetch(client, server.BaseUrl() + path);
    EXPECT_FALSE(response.Succeeded()) << path;
    EXPECT_NE(response.error.find("larger than 1024"), std::string::npos) << response.error;
    EXPECT_TRUE(response.body.empty());
  }
  // A body of exactly 1024 bytes passes: the cap itself is still allowed.
  EXPECT_EQ(Fetch(client, server.BaseUrl() + "/small").body.size(), 1024u);
}

TEST_F(HttpClientTest, FollowsRedirectsUpToTheLimit) {
  server.Redirect("/a", "/b");
  server.Redirect("/b", "/c");
  server.Redirect("/c", "/end");
  server.Redirect("/z", "/a");
  server.Route("/end", 200, "arrived");
  server.Start();
  HttpClient client;  // three redirects allowed

  // From /a the hops are /b, /c and /end, exactly three. Starting at /z adds a fourth, which must
  // fail.
  EXPECT_EQ(Fetch(client, server.BaseUrl() + "/a").body, "arrived");
  const HttpResponse too_far = Fetch(client, server.BaseUrl() + "/z");
  EXPECT_FALSE(too_far.Succeeded());
  EXPECT_TRUE(too_far.body.empty());
}

TEST_F(HttpClientTest, RequestHeadersReachTheServer) {
  server.Route("/version.txt", 200, "7");
  server.Start();
  HttpClient client;
  Fetch(client, server.BaseUrl() + "/version.txt",
        {{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}});
  // Sent without headers to show that those of the first request do not stick to the client.
  Fetch(client, server.BaseUrl() + "/version.txt");

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Header("Cache-Control"), "max-age=0, no-cache, no-store");
  EXPECT_EQ(requests[0].Header("Pragma"), "no-cache");
  EXPECT_EQ(requests[1].Header("Cache-Control"), "");
  EXPECT_EQ(requests[1].Header("Pragma"), "");
}

TEST_F(HttpClientTest, OnlyOneRequestAtATimeAndReleaseDropsIt) {
  server.Route("/slow", 200, "late");
  server.Start();
  HttpClient client;
  // Get is called directly, since Fetch would wait for the end and leave nothing in flight to
  // test.
  client.Get(server.BaseUrl() + "/slow");
  EXPECT_TRUE(client.Busy());
  EXPECT_THROW(client.Get(server.BaseUrl() + "/slow"), std::logic_error);
  client.Release();
  EXPECT_FALSE(client.Busy());
  EXPECT_EQ(Fetch(client, server.BaseUrl() + "/slow").body, "late");
}

TEST_F(HttpClientTest, OtherSchemesAreNotSpoken) {
  server.Start();
  HttpClient client;
  const HttpResponse response = Fetch(client, "file:///etc/hostname");
  EXPECT_FALSE(response.Succeeded());
  // An empty body shows that the local file was not read.
  EXPECT_TRUE(response.body.empty());
}

}  // namespace
}  // namespace tidebook
