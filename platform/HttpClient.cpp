/*
 * Runs one GET through libcurl's multi interface, a step per Poll() call. Get() builds a Transfer
 * that owns what libcurl points at and moves it into transfer_, whose presence is what Busy()
 * reports. Poll() drives it until libcurl reports the end; then Complete() fills the response, and
 * Close() frees the transfer and sets finished_. Get() calls Release() first, so nothing of the
 * last answer remains.
 */
#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <stdexcept>

namespace tidebook {

namespace {

// The static makes this run once per process, even when threads race for it. If it throws, the
// next call tries again.
void EnsureCurlInitialised() {
  static const bool initialised = [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      throw std::runtime_error("libcurl could not be initialised");
    }
    return true;
  }();
  (void)initialised;
}

}  // namespace

struct HttpClient::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::size_t max_body_bytes = 0;
  bool body_too_large = false;
  char error_buffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The easy handle goes first because it still refers to the header list.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }

  static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // A body of exactly the cap is accepted: with 8388608 allowed and 8388000 held, 608 more bytes
    // pass and 609 do not.
    if (transfer->body.size() + bytes > transfer->max_body_bytes) {
      transfer->body_too_large = true;
      return 0;  // makes libcurl abort the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
  }
};

HttpClient::HttpClient() : HttpClient(Limits{}) {}

HttpClient::HttpClient(Limits limits) : limits_(limits) {
  EnsureCurlInitialised();
  multi_ = curl_multi_init();
  if (!multi_) throw std::runtime_error("libcurl multi handle could not be created");
}

HttpClient::~HttpClient() {
  Release();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool HttpClient::Busy() const { return transfer_ != nullptr; }

void HttpClient::Get(const std::string& url, const Headers& headers) {
  if (Busy()) throw std::logic_error("HttpClient: a request is already in flight");
  Release();
  // This local owns the handle and headers until the final move, so a throw on the way frees them
  // and leaves the client idle.
  auto transfer = std::make_unique<Transfer>();
  transfer->max_body_bytes = limits_.max_body_bytes;
  transfer->easy = curl_easy_init();
  if (!transfer->easy) throw std::runtime_error("libcurl easy handle could not be created");
  for (const auto& [name, value] : headers) {
    // A failed append returns null and leaves the old list intact, so the result is checked before
    // it replaces the pointer; otherwise the old list would leak.
    curl_slist* extended = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    if (!extended) throw std::runtime_error("libcurl header list could not grow");
    transfer->headers = extended;
  }

  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits_.max_redirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connect_timeout.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.total_timeout.count()));
  // A declared length over the cap is refused before any byte arrives; the write callback
  // catches bodies that do not declare one.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.max_body_bytes));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  // libcurl keeps this raw address. It stays valid after the move into transfer_, since only the
  // unique_ptr moves and not the Transfer it points to.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error_buffer);

  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    throw std::runtime_error("libcurl refused the request for " + url);
  }
  transfer_ = std::move(transfer);
}

bool HttpClient::Poll() {
  // After a finished request this repeats true until Release() or the next Get(); it is false when
  // no request has been started since.
  if (!transfer_) return finished_;
  CURLM* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  const CURLMcode performed = curl_multi_perform(multi, &running);
  if (performed != CURLM_OK) {
    response_.error = std::string("network failure: ") + curl_multi_strerror(performed);
    Close();
    return true;
  }
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg == CURLMSG_DONE && message->easy_handle == transfer_->easy) {
      // The result is read before Close(), because removing the handle ends the life of message.
      Complete(message->data.result);
      Close();
      return true;
    }
  }
  return false;
}

void HttpClient::Complete(int curl_code) {
  Transfer& transfer = *transfer_;
  const auto code = static_cast<CURLcode>(curl_code);
  // CURLE_OK means only that the exchange worked: a 404 also comes here and becomes "HTTP status
  // 404" with the body left empty.
  if (code == CURLE_OK) {
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response_.status_code);
    if (response_.status_code >= 200 && response_.status_code < 300) {
      response_.body = std::move(transfer.body);
    } else {
      response_.error = "HTTP status " + std::to_string(response_.status_code);
    }
  } else {
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response_.status_code);
    if (transfer.body_too_large || code == CURLE_FILESIZE_EXCEEDED) {
      response_.error = "response larger than " + std::to_string(limits_.max_body_bytes) + " bytes";
    } else {
      // The buffer says the same as the code's text, with the details.
      response_.error = transfer.error_buffer[0] != '\0' ? transfer.error_buffer : curl_easy_strerror(code);
    }
  }
}

void HttpClient::Close() {
  // The reset below cleans up the easy handle, which must have left the multi handle by then.
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer_->easy);
  transfer_.reset();
  finished_ = true;
}

void HttpClient::Release() {
  if (transfer_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer_->easy);
    transfer_.reset();
  }
  response_ = HttpResponse{};
  finished_ = false;
}

}  // namespace tidebook
