#pragma once
// The modal gate (`enableScreen`): while a panel holds it, every handler
// that reads it stays inert. A panel closes the gate by taking a Hold and
// keeps it as long as it is open; the gate opens again when the last hold
// goes (released, or destroyed with its panel or scene), so a panel can
// never leave the whole app gated off, and two panels open at once both
// have to go before the screen answers again.
#include <cstddef>
#include <memory>

namespace terco {

class ModalGate {
public:
    class Hold {
    public:
        Hold() = default;
        ~Hold() { release(); }
        Hold(Hold&& other) noexcept : holds_(std::move(other.holds_)) { other.holds_.reset(); }
        Hold& operator=(Hold&& other) noexcept {
            if (this != &other) {
                release();
                holds_ = std::move(other.holds_);
                other.holds_.reset();
            }
            return *this;
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

        // Opens the gate, unless another hold keeps it closed. Safe twice.
        void release() {
            if (auto holds = holds_.lock()) --*holds;
            holds_.reset();
        }
        bool isHeld() const { return !holds_.expired(); }

    private:
        friend class ModalGate;
        explicit Hold(const std::shared_ptr<std::size_t>& holds) : holds_(holds) { ++*holds; }
        std::weak_ptr<std::size_t> holds_;
    };

    // Closes the gate for as long as the returned hold lives.
    [[nodiscard]] Hold close() { return Hold(holds_); }
    bool isOpen() const { return *holds_ == 0; }
    explicit operator bool() const { return isOpen(); }

private:
    std::shared_ptr<std::size_t> holds_ = std::make_shared<std::size_t>(0);
};

}  // namespace terco
