/*
 * Runs an httplib server on a background thread with answers set up by the test. Routes and
 * folders are registered first, then Start binds a port and begins listening, and the destructor
 * stops and joins the thread. Each request is recorded before it is routed, so paths without an
 * answer are recorded too. The record is shared between server and test threads under a mutex.
 */
#include "support/LocalHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <stdexcept>

namespace tidebook {

std::string LocalHttpServer::Request::Header(const std::string& name) const {
  // The name must match in case, since this map uses plain string order. An absent header and an
  // empty one look the same to the caller.
  const auto found = headers.find(name);
  return found == headers.end() ? std::string() : found->second;
}

LocalHttpServer::LocalHttpServer() : server_(std::make_unique<httplib::Server>()) {
  server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
    std::lock_guard lock(mutex_);
    Request recorded{request.path, {}};
    for (const auto& [name, value] : request.headers) recorded.headers.emplace(name, value);
    requests_.push_back(std::move(recorded));
    // Unhandled lets httplib go on to its routes and folders; Handled would end the request here.
    return httplib::Server::HandlerResponse::Unhandled;
  });
}

LocalHttpServer::~LocalHttpServer() {
  // A server never started has no thread to join. Otherwise stop comes first, because the thread
  // stays in its listening call until then and join would wait for ever.
  if (thread_.joinable()) {
    server_->stop();
    thread_.join();
  }
}

void LocalHttpServer::ServeFolder(const std::filesystem::path& folder) {
  if (!server_->set_mount_point("/", folder.string())) {
    throw std::runtime_error("cannot serve " + folder.string());
  }
}

void LocalHttpServer::Route(const std::string& path, int status, std::string body,
                            std::string content_type) {
  // The handler owns the body and type, as it outlives this call and may answer many times.
  // httplib reads the path as a pattern, so regular expression characters in it are special.
  server_->Get(path, [status, body = std::move(body), content_type = std::move(content_type)](
                         const httplib::Request&, httplib::Response& response) {
    response.status = status;
    response.set_content(body, content_type.c_str());
  });
}

void LocalHttpServer::RouteStreamed(const std::string& path, std::string body) {
  server_->Get(path, [body = std::move(body)](const httplib::Request&, httplib::Response& response) {
    // The reference is to the handler's own copy of body, which still exists when httplib asks for
    // chunks after the handler has returned.
    response.set_chunked_content_provider("text/plain", [&body](std::size_t offset, httplib::DataSink& sink) {
      if (offset >= body.size()) {
        sink.done();
        return true;
      }
      // A body of 2500 bytes goes out as 1024, 1024 and 452; the next call finds the offset at the
      // end and finishes.
      const std::size_t piece = std::min<std::size_t>(1024, body.size() - offset);
      return sink.write(body.data() + offset, piece);
    });
  });
}

void LocalHttpServer::Redirect(const std::string& path, const std::string& target) {
  server_->Get(path, [target](const httplib::Request&, httplib::Response& response) {
    response.set_redirect(target);
  });
}

void LocalHttpServer::Start() {
  // Binding before the thread starts means the port is known, and BaseUrl usable, as soon as Start
  // returns.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("no free port on 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

std::string LocalHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<LocalHttpServer::Request> LocalHttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  // Returns a copy made under the lock, so the caller can read it while more requests arrive.
  return requests_;
}

std::vector<std::string> LocalHttpServer::RequestedPaths() const {
  std::vector<std::string> paths;
  // Requests() takes the lock itself; holding the mutex here as well would deadlock, as it is not
  // recursive.
  for (const Request& request : Requests()) paths.push_back(request.path);
  return paths;
}

}  // namespace tidebook
