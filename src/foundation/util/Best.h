#pragma once

namespace Vardello {

/// Finds the candidate with the highest score; of equals, the first.
template <class T>
struct Best {
    /// Null until one has been offered.
    T* winner = nullptr;
    float score = 0;

    void Offer(T& candidate, float candidateScore)
    {
        if (!winner || candidateScore > score)
            *this = {&candidate, candidateScore};
    }
};

} // namespace Vardello
