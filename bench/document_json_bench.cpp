// Reading a 5 000-line document answer into TemelLojistikFisi and writing it back as JSON,
// beside a raw boost::json parse and serialise of the same bytes.
#include "shared/base/util_for_json.h"
#include "shared/objects/erp/fisler/temel_lojistik_fisi.h"

#include <benchmark/benchmark.h>

#include <boost/json.hpp>

#include <string>

namespace {

constexpr int kLineCount = 5000;

// An "Oku" answer in the server's own shape: alternative keys, numbers partly as text.
std::string documentAnswer()
{
    boost::json::array lines;
    lines.reserve(kLineCount);
    for (int i = 0; i < kLineCount; ++i) {
        const int product = 1000 + i % 700;
        // boost::json turns a braced list into an object when every entry is a pair that starts
        // with a string, else into an array, so a nested entry without its key changes the shape
        // of its level. Numbers take both forms: quantity is the text "2" for i = 0, 3, 6 and the
        // number 2.5 for i = 1, 2, 4.
        boost::json::object line{
                {"reference", 50000 + i},
                {"kod", "K-" + std::to_string(i)},
                {"item",
                 {{"reference", product},
                  {"code", "URN-" + std::to_string(product)},
                  {"description", "Ürün açıklaması " + std::to_string(product)},
                  {"unit", {{"reference", 1}, {"code", "ADET"}, {"precision", 0}}},
                  {"units",
                   boost::json::array{
                           {{"reference", 2}, {"code", "KOLI"}, {"factMultiplier", "12"}},
                           {{"reference", 3}, {"code", "GR"}, {"factDivider", 1000}}}}}},
                {"itemUnit", {{"reference", 2}, {"code", "KOLI"}, {"factMultiplier", 12}}},
                {"itemBaseUnit", {{"reference", 1}, {"code", "ADET"}}},
                {"quantity", i % 3 == 0 ? boost::json::value("2") : boost::json::value(2.5)},
                {"quantityBase", 30.0},
                {"description", i % 10 == 0 ? "Kırılacak" : ""},
                {"stokyeri",
                 {{"reference", 400 + i % 50}, {"code", "R-" + std::to_string(i % 50)}}},
                {"quantity_sent", "1"},
                {"stok", {{"ambar_stok", 120.5}}},
                {"__disabled", i % 97 == 0},
                {"sortIndex", i},
        };
        lines.emplace_back(std::move(line));
    }
    // The last entry moves the lines in, so they must be complete here and are not read again
    // afterwards.
    boost::json::object answer{
            {"reference", 88120},
            {"voucherNo", "IRS-2024-0042"},
            {"description", "Merkez sevkiyatı"},
            {"voucherTime", "2024-03-05"},
            {"party", {{"reference", 120}, {"kod", "C-120"}, {"desc", "Yıldız Market A.Ş."}}},
            {"facPack",
             {{"bizUnit", {{"reference", 1}, {"code", "MRK"}}},
              {"facility", {{"reference", 10}, {"code", "A10"}}}}},
            {"nereye", {{"ambar", {{"reference", 11}, {"code", "A11"}}}}},
            {"sevkAdresi", {{"reference", 7}, {"code", "SVK-7"}}},
            {"lines", std::move(lines)},
    };
    return boost::json::serialize(answer);
}

// Built on the first call and kept for the life of the process, so both benchmarks work on
// identical bytes. They call it ahead of their loops, which keeps the building out of the measured
// time.
const std::string &answerBytes()
{
    static const std::string bytes = documentAnswer();
    return bytes;
}

void BM_TemelLojistikFisiReadWrite(benchmark::State &state)
{
    const std::string &bytes = answerBytes();
    for (auto _ : state) {
        // Parsed anew on each pass: loadFromMap is given the object by move, so a value kept from
        // an earlier pass could not be loaded again.
        std::optional<JsonValue> parsed = UtilForJson::parseIntoBlock(bytes);
        TemelLojistikFisi fis;
        // The answer above has no entry for the document type, so it is set by hand before the
        // load.
        fis.fisTuru = TemelFisTurleri::satisIrsaliyesi;
        fis.loadFromMap(std::move(parsed->as_object()));
        const QString text = fis.toJsonString();
        benchmark::DoNotOptimize(text.constData());
    }
    // Counts the bytes read, not the text written back; the raw benchmark counts the same way, so
    // the two rates can be compared directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_TemelLojistikFisiReadWrite)->Unit(benchmark::kMillisecond);

void BM_RawBoostJsonParseSerialise(benchmark::State &state)
{
    const std::string &bytes = answerBytes();
    for (auto _ : state) {
        const boost::json::value parsed = boost::json::parse(bytes);
        const std::string text = boost::json::serialize(parsed);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_RawBoostJsonParseSerialise)->Unit(benchmark::kMillisecond);

} // namespace
