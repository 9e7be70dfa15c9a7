#pragma once
// Typed signals with scoped connections: whoever connects a handler holds the Connection, and
// the handler is dropped when the Connection goes. A behaviour that binds a button keeps the
// Connection as a member, so its handler (which may capture `this`) never outlives it:
//
//   class Menu : public ComponentOf<Menu, Behaviour> {
//     engine::Connection ok_click_;
//     void on_create() override { ok_click_ = button.add_click([this] { Closes(); }); }
//   };
//
// Copies of a signal or of a connection start empty: an instantiated button has no handlers,
// and an instantiated behaviour binds its own at its creation step.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Connection {
 public:
  Connection() = default;
  Connection(const Connection&) {}
  Connection& operator=(const Connection&) = delete;
  Connection(Connection&&) noexcept = default;
  Connection& operator=(Connection&&) noexcept = default;
  ~Connection() = default;

  bool connected() const { return token_ != nullptr; }
  void disconnect() { token_.reset(); }

 private:
  template <class... Args>
  friend class Signal;
  explicit Connection(std::shared_ptr<const bool> token) : token_(std::move(token)) {}
  std::shared_ptr<const bool> token_;  // the signal holds it weakly
};

template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) = delete;

  [[nodiscard]] Connection connect(std::function<void(Args...)> handler) {
    auto token = std::make_shared<const bool>(true);
    handlers_.push_back({token, std::move(handler)});
    return Connection(std::move(token));
  }

  // Runs every connected handler in the order connected. A handler may connect or disconnect
  // others meanwhile: one connected now waits for the next emit, one disconnected is skipped.
  void emit(Args... args) {
    std::erase_if(handlers_, [](const Entry& entry) { return entry.token.expired(); });
    const std::vector<Entry> now = handlers_;
    for (const Entry& entry : now) {
      if (!entry.token.expired()) entry.handler(args...);
    }
  }

 private:
  struct Entry {
    std::weak_ptr<const bool> token;
    std::function<void(Args...)> handler;
  };
  std::vector<Entry> handlers_;
};

}  // namespace engine
