// The object selection page opening a 10 000-row answer: the rows read from the server's maps,
// handed to the page and the first screen painted at 450 x 700.
#include "shared/ui/lists/listable_item_search_result.h"
#include "shared/ui/lists/object_selection_list_page.h"

#include <QPixmap>

#include <benchmark/benchmark.h>

namespace {

JsonMapList answerRows(int count)
{
    JsonMapList maps;
    maps.reserve(count);
    for (int i = 0; i < count; ++i)
        maps.push_back({{"reference", i},
                        {"code", "CARI-" + std::to_string(100000 + i)},
                        {"desc", "Müşteri Ticaret Ltd. Şti. " + std::to_string(i)},
                        {"img", ""}});
    return maps;
}

void BM_OpenTenThousandRows(benchmark::State &state)
{
    const JsonMapList maps = answerRows(int(state.range(0)));
    for (auto _ : state) {
        ObjectSelectionListPage page({}, {}, {});
        page.resize(450, 700);
        page.searchResult.loadFromList(maps);
        page.refresh();
        QPixmap shot = page.grab();
        benchmark::DoNotOptimize(shot);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenTenThousandRows)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
