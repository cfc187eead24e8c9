#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace tidebook {

// A real HTTP server on 127.0.0.1 and a free port, running on its own thread for one test.
// Configure it (folder, routes) before Start(); every request it receives is recorded.
class LocalHttpServer {
 public:
  struct Request {
    std::string path;
    std::multimap<std::string, std::string> headers;
    std::string Header(const std::string& name) const;
  };

  LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;
  ~LocalHttpServer();

  // Serves the files under folder at the root of the server.
  void ServeFolder(const std::filesystem::path& folder);
  // Answers GET path with this status and body.
  void Route(const std::string& path, int status, std::string body,
             std::string content_type = "text/plain");
  // Answers GET path with this body sent in chunks, without a declared length.
  void RouteStreamed(const std::string& path, std::string body);
  // Answers GET path with a redirect to target.
  void Redirect(const std::string& path, const std::string& target);

  void Start();
  std::string BaseUrl() const;
  std::vector<Request> Requests() const;
  std::vector<std::string> RequestedPaths() const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
};

}  // namespace tidebook
