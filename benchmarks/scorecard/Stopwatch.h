#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

template <class Number>
Number MedianOf(std::vector<Number> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// Times one piece of work again and again, by the wall clock, in milliseconds.
class Stopwatch {
public:
    template <class Work>
    void Time(Work&& work) {
        const auto started = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - started;
        laps.push_back(spent.count());
    }

    /// Unlike the mean, it does not count the times when the machine was busy with something else.
    double Median() const { return MedianOf(laps); }

private:
    std::vector<double> laps;
};
