#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

namespace korvel::state {

// A fixed number of cells allocated a chunk at a time, at the first write into the chunk through a
// non-const reference: until then every cell reads as a default T, and building or copying the run costs
// nothing for what it does not hold. Most of the tournament state stays empty (the Open capacity alone is
// some 40 000 cells), and a file read writes a few groups of arrays sized for all of them, so only the
// chunks a tournament uses are held. Clearing keeps the chunks, so that a reference to a cell stays valid
// as it did in a vector.
template <typename T> class LazyCells {
  public:
    static constexpr std::size_t kChunk = 64;

    explicit LazyCells(std::size_t size = 0) : size_(size) {}
    LazyCells(const LazyCells& other) : size_(other.size_), chunks_(copyOf(other)) {}
    LazyCells(LazyCells&& other) noexcept : size_(other.size_), chunks_(std::move(other.chunks_)) {}
    LazyCells& operator=(const LazyCells& other) {
        if (this == &other) return *this;
        if (size_ != other.size_ || !chunks_) {
            chunks_ = copyOf(other);
            size_ = other.size_;
            return *this;
        }
        for (std::size_t c = 0; c < chunkCount(); ++c) {
            if (other.chunks_ && other.chunks_[c]) {
                if (chunks_[c])
                    std::copy_n(other.chunks_[c].get(), cellsIn(c), chunks_[c].get());
                else
                    chunks_[c] = copyOfChunk(other.chunks_[c].get(), cellsIn(c));
            } else if (chunks_[c]) {
                std::fill_n(chunks_[c].get(), cellsIn(c), T{});
            }
        }
        return *this;
    }
    LazyCells& operator=(LazyCells&& other) noexcept {
        size_ = other.size_;
        chunks_ = std::move(other.chunks_);
        return *this;
    }

    std::size_t size() const { return size_; }
    bool allocated() const { return chunks_ != nullptr; }
    // How many cells are held: those of the chunks written so far.
    std::size_t allocatedCells() const {
        std::size_t held = 0;
        for (std::size_t c = 0; chunks_ && c < chunkCount(); ++c)
            if (chunks_[c]) held += cellsIn(c);
        return held;
    }
    // i must be below size(); the owners check their bounds first.
    const T& operator[](std::size_t i) const {
        const T* chunk = chunks_ ? chunks_[i / kChunk].get() : nullptr;
        return chunk ? chunk[i % kChunk] : blank();
    }
    T& operator[](std::size_t i) {
        if (!chunks_) chunks_ = std::make_unique<Chunk[]>(chunkCount());
        Chunk& chunk = chunks_[i / kChunk];
        if (!chunk) chunk = std::make_unique<T[]>(cellsIn(i / kChunk));
        return chunk[i % kChunk];
    }

    void clear() {
        for (std::size_t c = 0; chunks_ && c < chunkCount(); ++c)
            if (chunks_[c]) std::fill_n(chunks_[c].get(), cellsIn(c), T{});
    }
    // Empties one cell without allocating the chunk for it.
    void clear(std::size_t i) {
        if (chunks_ && chunks_[i / kChunk]) chunks_[i / kChunk][i % kChunk] = T{};
    }

    friend bool operator==(const LazyCells& a, const LazyCells& b) {
        if (a.size_ != b.size_) return false;
        for (std::size_t i = 0; i < a.size_; ++i)
            if (!(a[i] == b[i])) return false;
        return true;
    }

  private:
    using Chunk = std::unique_ptr<T[]>;

    static const T& blank() {
        static const T value{};
        return value;
    }
    std::size_t chunkCount() const { return (size_ + kChunk - 1) / kChunk; }
    std::size_t cellsIn(std::size_t c) const { return std::min(kChunk, size_ - c * kChunk); }
    static Chunk copyOfChunk(const T* from, std::size_t cells) {
        auto chunk = std::make_unique<T[]>(cells);
        std::copy_n(from, cells, chunk.get());
        return chunk;
    }
    static std::unique_ptr<Chunk[]> copyOf(const LazyCells& other) {
        if (!other.chunks_) return nullptr;
        auto chunks = std::make_unique<Chunk[]>(other.chunkCount());
        for (std::size_t c = 0; c < other.chunkCount(); ++c)
            if (other.chunks_[c]) chunks[c] = copyOfChunk(other.chunks_[c].get(), other.cellsIn(c));
        return chunks;
    }

    std::size_t size_ = 0;
    std::unique_ptr<Chunk[]> chunks_;
};

} // namespace korvel::state
