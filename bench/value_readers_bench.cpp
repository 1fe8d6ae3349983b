// Readers and the JSON writer run for every row of every server answer.
#include "shared/base/util_for_json.h"
#include "shared/base/util_for_map.h"

#include <benchmark/benchmark.h>

namespace {

// Times five lookups on one small row, and the writing of a document that holds 100 such rows. The
// row is parsed ahead of the timed loops, so parsing is in neither figure. Its number, price and
// flag are texts, which makes the readers convert them.
JsonMap row()
{
    return boost::json::parse(
                   R"({"reference":"12345","code":"ST-001","desc":"Çay bardağı","miktar":2.5,)"
                   R"("fiyat":"12.75","aktif":"True","unit":{"code":"AD","carpan":1.0}})")
            .as_object();
}

void BM_ReadRow(benchmark::State &state)
{
    const JsonMap map = row();
    for (auto _ : state) {
        benchmark::DoNotOptimize(UtilForMap::getAsInt(map, "reference", 0));
        // The row has "code" but no "kod", so only the second key can match; "unit" after
        // "baseunit" below is the same case.
        benchmark::DoNotOptimize(UtilForMap::getAsStringWithKeys(map, {"kod", "code"}, {}));
        benchmark::DoNotOptimize(UtilForMap::getAsDouble(map, "fiyat", 0));
        benchmark::DoNotOptimize(UtilForMap::getAsBool(map, "aktif", false));
        benchmark::DoNotOptimize(
                UtilForMap::getAsDynamicMapWithMultiKeys(map, {"baseunit", "unit"}));
    }
}
BENCHMARK(BM_ReadRow);

void BM_WriteDocument(benchmark::State &state)
{
    JsonMap doc;
    JsonList lines;
    for (int i = 0; i < 100; ++i)
        lines.push_back(row());
    doc["lines"] = std::move(lines);
    for (auto _ : state)
        benchmark::DoNotOptimize(UtilForJson::toJsonText(doc));
}
BENCHMARK(BM_WriteDocument);

} // namespace
