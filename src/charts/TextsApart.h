#pragma once

#include <functional>
#include <utility>
#include <vector>

class QFontMetricsF;

// How a chart keeps its names, values and flags apart: the room two neighbouring texts leave between
// them, and which texts it prints where not all of them fit.

// Half a character of the font: the least room between neighbouring texts, so that two names never
// read as one.
double TextGap(const QFontMetricsF& metrics);

// The texts of a row of n that are printed: every one, or every stride-th from the first together
// with the ones that are always printed.
struct EvenChoice {
    std::vector<bool> shown;
    int stride = 1;
    // False where not even the texts always printed fit apart; they are printed all the same.
    bool fits = true;

    // How many places text i has on either side, up to half way to the next text printed: the
    // stride, or less where a text always printed stands nearer.
    std::pair<int, int> reach(int i) const;
};

// Every text where fits(choice) holds of all of them; else every second (third, …), evenly from the
// first, the texts `kept` always among them: a kept text takes the place of the evenly chosen ones
// nearer to it than the stride, so that the choice stays even around it. The smallest stride at which
// fits holds is taken, up to twice n, where the first text alone has the room of the whole row; where
// none does, the kept texts alone. Texts marked in givesWay (such as the "￥0" of an empty bar) give
// way to the others: every other text counts as kept while the row holds them all; where it can't,
// only those others are printed, every one or evenly every second (third, …) of them, the kept texts
// always among them, each with the room up to the next printed.
EvenChoice ChooseEvenly(int n, const std::vector<int>& kept,
                        const std::function<bool(const EvenChoice&)>& fits,
                        const std::vector<bool>& givesWay = {});

// The places of the largest and the smallest of the values (the first of equal ones), of those that
// are finite numbers; none without any.
std::vector<int> LargestAndSmallest(const std::vector<double>& values);
