/*
 * Sums, counts, prunes and writes the sub-lines read against a document line. The sum and the
 * pruning share one rule for a sub-line's quantity, counted(), so what clearEmpty() drops is what
 * adds nothing positive to the sum.
 */
#include "temel_fis_satir_karsilama.h"

#include "shared/objects/erp/fis_satiri.h"

namespace {

double counted(const FisSatiri &line)
{
    // A base quantity of 0 with a quantity of 3 counts as 3; with a base quantity of 12 it counts
    // as 12.
    return line.bazMiktar > 0 ? line.bazMiktar : line.miktar;
}

// NaN is not "not above 0" here: such a sub-line is kept.
bool isEmptyLine(const FisSatiri &line)
{
    return counted(line) <= 0;
}

} // namespace

double TemelFisSatirKarsilama::getKarsilananMiktar() const
{
    double sum = 0;
    for (const auto &line : satirlar)
        sum += counted(*line);
    return sum;
}

int TemelFisSatirKarsilama::getDoluKarsilamaSatirSayisi() const
{
    int count = 0;
    for (const auto &line : satirlar) {
        if (line->miktar > 0)
            ++count;
    }
    return count;
}

void TemelFisSatirKarsilama::clearEmpty()
{
    bool allEmpty = true;
    for (const auto &line : satirlar) {
        if (!isEmptyLine(*line)) {
            allEmpty = false;
            break;
        }
    }
    if (allEmpty) {
        // Of three empty sub-lines the first two go. A list without sub-lines also gets here and
        // stays as it is.
        if (satirlar.size() > 1)
            satirlar.remove(0, satirlar.size() - 1);
        return;
    }
    satirlar.removeIf([](const std::shared_ptr<FisSatiri> &line) { return isEmptyLine(*line); });
}

void TemelFisSatirKarsilama::clear()
{
    satirlar = {};
}

JsonMap TemelFisSatirKarsilama::toMap() const
{
    boost::json::array lines;
    lines.reserve(size_t(satirlar.size()));
    for (const auto &line : satirlar)
        lines.emplace_back(line->toJson());
    JsonMap map;
    map["satirlar"] = std::move(lines);
    return map;
}
