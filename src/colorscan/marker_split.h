// Splitting a blob of touching markers into its markers: weighted k-means on its pixels.
#pragma once

#include <cstddef>
#include <vector>

// A pixel of a blob, at its place, with its weight.
struct TSample {
    double X;
    double Y;
    double W;
};

struct TCentre {
    double X;
    double Y;
};

// The weighted centre of n samples (their weights not all 0).
TCentre WeightedCentre(const TSample* s, std::size_t n);

// Lloyd's iterations of weighted k-means on n samples from the seeds in
// centres; appends the centres that own a sample.
void Lloyd(const TSample* s, std::size_t n, std::vector<TCentre> centres,
           std::vector<TCentre>& out);

// Appends the centres of the k markers of a blob of n samples.
void SplitBlob(const TSample* s, std::size_t n, int k, std::vector<TCentre>& out);
