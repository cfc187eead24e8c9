#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tidebook {

// What one GET ended with. The body is kept only for a successful (2xx) answer.
struct HttpResponse {
  long status_code = 0;
  std::string body;
  // Empty on success; otherwise what went wrong (network, limit or HTTP status).
  std::string error;

  bool Succeeded() const { return error.empty(); }
};

// One HTTP(S) GET at a time on libcurl's multi interface. Get() starts the request and returns;
// the caller polls once per frame until Poll() says it finished, so nothing ever blocks the
// main thread. TLS certificates are always verified and only http and https are spoken.
class HttpClient {
 public:
  struct Limits {
    long max_redirects = 3;
    std::size_t max_body_bytes = std::size_t{8} << 20;
    std::chrono::milliseconds connect_timeout{10'000};
    std::chrono::milliseconds total_timeout{30'000};
  };
  using Headers = std::vector<std::pair<std::string, std::string>>;

  HttpClient();
  explicit HttpClient(Limits limits);
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  ~HttpClient();

  // Starts a GET; throws std::logic_error while another request is still in flight.
  void Get(const std::string& url, const Headers& headers = {});
  // Lets the transfer make progress without waiting; true once it has finished.
  bool Poll();
  bool Busy() const;
  // Valid once Poll() returned true, until the next Get() or Release().
  const HttpResponse& Response() const { return response_; }
  // Drops the request, also one still in flight, and its response.
  void Release();

 private:
  struct Transfer;

  void Complete(int curl_code);  // a CURLcode; the header stays free of libcurl
  void Close();

  Limits limits_;
  void* multi_ = nullptr;
  std::unique_ptr<Transfer> transfer_;
  HttpResponse response_;
  bool finished_ = false;
};

}  // namespace tidebook
