#pragma once
// The items of a sequence, kept inside the sequence itself while they are few (as most sequences'
// are), so that a sequence is made in one allocation and its frames read its items where they read the
// sequence; more items move to the heap together. Internal to the tween library.
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace eng::detail {

template <class T, size_t N>
class InlineItems {
public:
    size_t size() const { return size_; }
    T* begin() { return data_(); }
    T* end() { return data_() + size_; }
    T& operator[](size_t i) { return data_()[i]; }
    void push_back(T&& item) {
        if (size_ == N && heap_.empty()) {
            heap_.reserve(2 * N);
            for (T& t : inline_) heap_.push_back(std::move(t));
            inline_ = {};
        }
        if (heap_.empty())
            inline_[size_] = std::move(item);
        else
            heap_.push_back(std::move(item));
        ++size_;
    }

private:
    T* data_() { return heap_.empty() ? inline_.data() : heap_.data(); }
    std::array<T, N> inline_{};
    std::vector<T> heap_;
    size_t size_ = 0;
};

}  // namespace eng::detail
