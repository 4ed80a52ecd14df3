#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

namespace korvel::state {

// A fixed number of cells allocated at the first write through a non-const reference: until then every
// cell reads as a default T, and building or copying the run costs nothing. Most of the tournament state
// stays empty (the Open capacity alone is some 40 000 cells), so only what a tournament uses is held.
// Clearing keeps the allocation, so that a reference to a cell stays valid as it did in a vector.
template <typename T> class LazyCells {
  public:
    explicit LazyCells(std::size_t size = 0) : size_(size) {}
    LazyCells(const LazyCells& other) : size_(other.size_), cells_(copyOf(other)) {}
    LazyCells(LazyCells&& other) noexcept : size_(other.size_), cells_(std::move(other.cells_)) {}
    LazyCells& operator=(const LazyCells& other) {
        if (this == &other) return *this;
        if (size_ == other.size_ && cells_ && other.cells_)
            std::copy_n(other.cells_.get(), size_, cells_.get());
        else if (size_ == other.size_ && !other.cells_)
            clear();
        else {
            cells_ = copyOf(other);
            size_ = other.size_;
        }
        return *this;
    }
    LazyCells& operator=(LazyCells&& other) noexcept {
        size_ = other.size_;
        cells_ = std::move(other.cells_);
        return *this;
    }

    std::size_t size() const { return size_; }
    bool allocated() const { return cells_ != nullptr; }
    // i must be below size(); the owners check their bounds first.
    const T& operator[](std::size_t i) const { return cells_ ? cells_[i] : blank(); }
    T& operator[](std::size_t i) {
        if (!cells_) cells_ = std::make_unique<T[]>(size_);
        return cells_[i];
    }

    void clear() {
        if (cells_) std::fill_n(cells_.get(), size_, T{});
    }
    // Empties one cell without allocating the run for it.
    void clear(std::size_t i) {
        if (cells_) cells_[i] = T{};
    }

    friend bool operator==(const LazyCells& a, const LazyCells& b) {
        if (a.size_ != b.size_) return false;
        for (std::size_t i = 0; i < a.size_; ++i)
            if (!(a[i] == b[i])) return false;
        return true;
    }

  private:
    static const T& blank() {
        static const T value{};
        return value;
    }
    static std::unique_ptr<T[]> copyOf(const LazyCells& other) {
        if (!other.cells_) return nullptr;
        auto cells = std::make_unique<T[]>(other.size_);
        std::copy_n(other.cells_.get(), other.size_, cells.get());
        return cells;
    }

    std::size_t size_ = 0;
    std::unique_ptr<T[]> cells_;
};

} // namespace korvel::state
