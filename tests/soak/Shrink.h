#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

// The shortest sublist it can find, within the time given, for which stillFails holds: removes
// ever smaller chunks while the failure stays (delta debugging). stillFails may also shorten the
// list it is given, to where the failure now shows; the result is then taken as it stands.
template<typename T>
std::vector<T> Shrink(std::vector<T> items,
                      const std::function<bool(std::vector<T> &candidate)> &stillFails,
                      std::chrono::steady_clock::duration budget)
{
    const auto deadline = std::chrono::steady_clock::now() + budget;
    std::size_t chunks = 2;
    while (items.size() >= 2 && std::chrono::steady_clock::now() < deadline) {
        const std::size_t chunk = (items.size() + chunks - 1) / chunks;
        bool removed = false;
        for (std::size_t start = 0; start < items.size(); start += chunk) {
            std::vector<T> candidate(items.begin(), items.begin() + start);
            candidate.insert(candidate.end(), items.begin() + std::min(items.size(), start + chunk),
                             items.end());
            if (stillFails(candidate)) {
                items = std::move(candidate);
                chunks = std::max<std::size_t>(chunks - 1, 2);
                removed = true;
                break;
            }
            if (std::chrono::steady_clock::now() >= deadline)
                return items;
        }
        if (!removed) {
            if (chunk == 1)
                break;
            chunks = std::min(chunks * 2, items.size());
        }
    }
    return items;
}
