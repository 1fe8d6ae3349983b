// Reading a "list" answer of 1 000 tasks into TaskModel and writing each back in the service's
// form, beside a raw boost::json parse and serialise of the same bytes.
#include "app/features/gorev_yonetimi/task_model.h"
#include "shared/base/util_for_json.h"

#include <benchmark/benchmark.h>

#include <boost/json.hpp>

#include <string>

namespace {

// Builds one JSON text of 1 000 synthetic tasks and times two ways of taking it in and writing it
// out again. One path parses the text, passes each element through TaskModel::fromJson and toJson,
// and serialises the result with UtilForJson; the other only parses and serialises. Both start
// from the same cached bytes, so the gap between their figures comes from the model work and the
// different writer.
constexpr int kTaskCount = 1000;

// The callers use separate reference ranges: assigners get 1 to 7, assignees 10 to 32, viewers 40
// to 44 and 50 to 52.
boost::json::object personOf(int reference)
{
    return {{"reference", reference},
            {"name", "Personel " + std::to_string(reference)},
            {"department", "Depo Operasyon"}};
}

// The service's own shape: numbers partly as text, dates as text, a form on some tasks.
std::string listAnswer()
{
    boost::json::array tasks;
    tasks.reserve(kTaskCount);
    for (int i = 0; i < kTaskCount; ++i) {
        // Fields vary by remainders of i and not at random, so each run measures identical bytes.
        // For i = 12, priority is the text "3" and reminderTime a date; for i = 13, priority is
        // the number 3 and reminderTime is null.
        boost::json::object task{
                {"reference", 70000 + i},
                {"description", "Raf sayımı ve düzenleme, koridor " + std::to_string(i % 40)},
                {"assigner", personOf(1 + i % 7)},
                {"assignedTo", personOf(10 + i % 23)},
                {"startDate", "2024-03-05 14:07:09"},
                {"endDate", "2024-03-09 18:00:00"},
                {"taskStatus", i % 12},
                {"priority", i % 3 == 0 ? boost::json::value("3") : boost::json::value(i % 5)},
                {"impact", i % 5},
                {"pc", (i * 7) % 101},
                {"flag", i % 7},
                {"reminderTime",
                 i % 4 == 0 ? boost::json::value("2024-03-06 08:30:00.250")
                            : boost::json::value(nullptr)},
                {"completionTime", "2024-03-08 17:45:00"},
                {"lastModified", "2024-03-05 15:21:44"},
                {"viewers", boost::json::array{personOf(40 + i % 5), personOf(50 + i % 3)}},
                {"notes", i % 10 == 0 ? "Önce A rafı, sonra B" : ""},
                {"nstates", boost::json::array{4, 5, 100}},
        };
        // Holds for 200 of the 1 000 tasks; the others have no "webform" key at all.
        if (i % 5 == 0)
            task.emplace(
                    "webform",
                    boost::json::object{
                            {"entries",
                             boost::json::array{
                                     {{"type", 2}, {"variable", "not"}, {"editType", 1}},
                                     {{"type", 6}, {"variable", "bitis"}, {"options", {{"ef", 2}}}},
                                     {{"type", 7},
                                      {"variable", "onay"},
                                      {"enum",
                                       boost::json::array{{{"text", "Evet"}, {"tag", 1}},
                                                          {{"text", "Hayır"}, {"tag", 0}}}}}}}});
        tasks.emplace_back(std::move(task));
    }
    return boost::json::serialize(tasks);
}

const std::string &answerBytes()
{
    // Built on the first call only. Both benchmarks call this ahead of their loop, which keeps the
    // building out of the timing.
    static const std::string bytes = listAnswer();
    return bytes;
}

void BM_TaskListReadWrite(benchmark::State &state)
{
    const std::string &bytes = answerBytes();
    for (auto _ : state) {
        const boost::json::value parsed = boost::json::parse(bytes);
        boost::json::array written;
        written.reserve(parsed.as_array().size());
        for (const boost::json::value &element : parsed.as_array()) {
            // A pointer into parsed, so parsed has to outlive this loop. An element that is not an
            // object would be skipped.
            if (const boost::json::object *object = element.if_object())
                written.emplace_back(TaskModel::fromJson(*object).toJson());
        }
        const std::string text = UtilForJson::toJsonUtf8(written);
        benchmark::DoNotOptimize(text.data());
    }
    // Counts the input bytes only, not the text written, so the rate compares directly with the
    // raw benchmark's.
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(bytes.size()));
}
BENCHMARK(BM_TaskListReadWrite)->Unit(benchmark::kMillisecond);

void BM_RawJsonParseSerialise(benchmark::State &state)
{
    const std::string &bytes = answerBytes();
    for (auto _ : state) {
        const boost::json::value parsed = boost::json::parse(bytes);
        const std::string text = boost::json::serialize(parsed);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(bytes.size()));
}
BENCHMARK(BM_RawJsonParseSerialise)->Unit(benchmark::kMillisecond);

} // namespace
