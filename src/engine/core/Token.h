// Keeps a timer, listener or request alive, and cancels it when destroyed or assigned over.
#pragma once

#include <functional>
#include <utility>

namespace engine {

class [[nodiscard]] Token {
 public:
  Token() = default;
  explicit Token(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Token(Token&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
  Token& operator=(Token&& other) noexcept {
    if (this != &other) {
      Cancel();
      cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
  }
  ~Token() { Cancel(); }

  void Cancel() {
    if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
  }
  // Lets the work go on with nobody able to cancel it.
  void Release() { cancel_ = nullptr; }
  // Whether it holds something, finished or not.
  explicit operator bool() const { return cancel_ != nullptr; }

 private:
  std::function<void()> cancel_;
};

}  // namespace engine
