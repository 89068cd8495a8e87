// The table at common x: interpolating every curve at the same x values.
#include "curves/common_x.h"

#include "calib/number_text.h"
#include "curves/decimals.h"
#include "curves/function_of_x.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kEmptyCell = std::numeric_limits<double>::quiet_NaN();

double InScale(double v, TScaleKind scale) {
    return scale == TScaleKind::Logarithmic ? std::log10(v) : v;
}

double FromScale(long double v, TScaleKind scale) {
    return static_cast<double>(scale == TScaleKind::Logarithmic ? std::pow(10.0L, v) : v);
}

// A point of the curve ordered by x: its place in the axes' scales, its y
// value and, for points of the same x made one, that value's decimals.
struct TNode {
    double u = 0; // x in the X axis' scale
    double v = 0; // y in the Y axis' scale
    double y = 0;
    std::int32_t mergedDecimals = kNoDecimals;
};

// The decimals a node's value carries; a single point's are only worked out
// when it is a neighbour of an x asked for.
std::int32_t DecimalsOfNode(const TNode& node) {
    return node.mergedDecimals != kNoDecimals ? node.mergedDecimals : DecimalsOf(node.y);
}

// The curve's points ordered by x, those of the same x made one. Points an
// axis cannot show (not finite, or not above zero on a logarithmic one) are
// left out.
std::vector<TNode> NodesOf(const TPointList& values, TScaleKind xScale, TScaleKind yScale) {
    std::vector<TNode> nodes;
    nodes.reserve(static_cast<std::size_t>(values.Count()));
    for (const TPointClass& p : values) {
        const double u = InScale(p.X, xScale);
        const double v = InScale(p.Y, yScale);
        if (std::isfinite(u) && std::isfinite(v))
            nodes.push_back({u, v, p.Y, kNoDecimals});
    }
    std::sort(nodes.begin(), nodes.end(), [](const TNode& a, const TNode& b) { return a.u < b.u; });
    // Merged in place: the run [i, end) becomes the node at kept.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < nodes.size(); ++kept) {
        std::size_t end = i + 1;
        while (end < nodes.size() && nodes[end].u == nodes[i].u)
            ++end;
        TNode node = nodes[i];
        if (end - i > 1) {
            long double sum = 0;
            node.mergedDecimals = DecimalsOf(nodes[i].y);
            for (std::size_t k = i; k < end; ++k) {
                sum += nodes[k].v;
                node.mergedDecimals = std::max(node.mergedDecimals, DecimalsOf(nodes[k].y));
            }
            node.v = static_cast<double>(sum / static_cast<long double>(end - i));
            node.y = RoundToDecimals(FromScale(node.v, yScale), node.mergedDecimals);
        }
        nodes[kept] = node;
        i = end;
    }
    nodes.resize(kept);
    return nodes;
}

// The curve's value at x (in the X axis' scale, u), or an empty cell.
double ValueAt(const std::vector<TNode>& nodes, double u, TScaleKind yScale) {
    if (nodes.empty() || !(u >= nodes.front().u && u <= nodes.back().u))
        return kEmptyCell;
    const auto above = std::lower_bound(nodes.begin(), nodes.end(), u,
                                        [](const TNode& n, double at) { return n.u < at; });
    if (above->u == u)
        return above->y;
    const TNode& below = *(above - 1);
    const long double t = (static_cast<long double>(u) - below.u) / (above->u - below.u);
    const long double v = below.v + t * (static_cast<long double>(above->v) - below.v);
    return RoundToDecimals(FromScale(v, yScale),
                           std::max(DecimalsOfNode(below), DecimalsOfNode(*above)));
}

TText NotAFunctionReason(const std::string& name, double where, std::string_view decimalSeparator) {
    return {MIRELDA_TEXT("TCommonX", "%1: não é função de x (volta em x perto de x = %2); use "
                                     "os pontos da tabela"),
            {name, FormatGeneral(where, decimalSeparator)}};
}

} // namespace

std::optional<double> TCommonXTable::Value(std::size_t row, std::size_t column) const {
    const double v = Columns.at(column).Values.at(row);
    if (std::isnan(v))
        return std::nullopt;
    return v;
}

std::vector<TText> TCommonXTable::Refusals() const {
    std::vector<TText> refusals;
    for (const TCommonXColumn& column : Columns)
        if (column.Refusal)
            refusals.push_back(*column.Refusal);
    return refusals;
}

TCommonXTable InterpolateAtCommonX(const std::vector<TCurveSamples>& curves,
                                   const std::vector<double>& xs, TScaleKind xScale,
                                   TScaleKind yScale, std::string_view decimalSeparator) {
    TCommonXTable table;
    table.X = xs;
    std::vector<double> us;
    us.reserve(xs.size());
    for (double x : xs)
        us.push_back(InScale(x, xScale));
    table.Columns.reserve(curves.size());
    for (const TCurveSamples& curve : curves) {
        TCommonXColumn& column = table.Columns.emplace_back();
        column.Name = curve.Name;
        column.Values.assign(xs.size(), kEmptyCell);
        if (const auto where = WhereNotAFunctionOfX(curve, xScale)) {
            column.Refusal = NotAFunctionReason(curve.Name, *where, decimalSeparator);
            continue;
        }
        const std::vector<TNode> nodes = NodesOf(curve.Values, xScale, yScale);
        for (std::size_t r = 0; r < us.size(); ++r)
            column.Values[r] = ValueAt(nodes, us[r], yScale);
    }
    return table;
}

TCommonXTable BuildCommonXTable(const std::vector<TCurveSamples>& curves,
                                const TCommonXRequest& request, TScaleKind xScale,
                                TScaleKind yScale, std::string_view decimalSeparator) {
    return InterpolateAtCommonX(curves, CommonXValues(request, curves, xScale, decimalSeparator),
                                xScale, yScale, decimalSeparator);
}
