// One scan on a 1 000-line sales order: a reading against the last order line (fulfilment) and
// a scan merged into the last line of a waybill (new-line path), the product answer served
// from the answer cache after one read from the fake server. Beside them the walk that finds
// a line to merge into (getBenzerSatir) on the same lines.
#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "bench/support/fake_server_world.h"
#include "shared/api/memory_cache.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kLineCount = 1000;
constexpr qint64 kFirstProduct = 5000;
constexpr qint64 kLastProduct = kFirstProduct + kLineCount - 1;

class BenchHolder final : public CubitForLojistikFisiEdit
{
public:
    QList<SimpleMenuItem> getBottomMenuList() override { return {}; }
    QCoro::Task<> onMenuSelectForIndex(QWidget *, int) override { co_return; }
};

boost::json::object unitMap(qint64 reference)
{
    return {{"reference", reference}, {"code", reference == 1 ? "AD" : "KL"}, {"multiplier", 1}};
}

boost::json::object productMap(qint64 reference)
{
    return {{"reference", reference},
            {"code", "U-" + std::to_string(reference)},
            {"desc", "Ürün " + std::to_string(reference)},
            {"baseunit", unitMap(1)},
            {"units", {unitMap(1), unitMap(2)}}};
}

// An order whose lines never fill up, one product each.
boost::json::object orderMap()
{
    boost::json::array lines;
    lines.reserve(kLineCount);
    for (int i = 0; i < kLineCount; ++i) {
        lines.push_back({{"reference", 10'000 + i},
                         {"urun", productMap(kFirstProduct + i)},
                         {"unit", unitMap(1)},
                         {"baseUnit", unitMap(1)},
                         {"miktar", 1e9},
                         {"bazMiktar", 1e9}});
    }
    return {{"reference", 101}, {"voucherNo", "S-101"}, {"satirlar", std::move(lines)}};
}

// The application object and the fake server that primes the answer cache.
FakeServerWorld &world()
{
    static FakeServerWorld w;
    static const bool started = [] {
        w.server.setHandler(
                QStringLiteral("Oku/Urun/") + QString::number(kLastProduct),
                [](const FakeErpRequest &) {
                    return FakeErpAnswer::envelope({{"value", productMap(kLastProduct)}});
                });
        w.startApp();
        return true;
    }();
    Q_UNUSED(started);
    return w;
}

std::unique_ptr<BenchHolder> holderWithOrder(TemelFisTurleri type, bool fulfilment)
{
    auto holder = std::make_unique<BenchHolder>();
    holder->setFisTuru(type);
    if (fulfilment)
        holder->setAsFisKarsilama();
    holder->fis().loadFromMap(orderMap());
    return holder;
}

void BM_FulfilmentScan(benchmark::State &state)
{
    world();
    MemoryCache::autoClean();
    auto holder = holderWithOrder(TemelFisTurleri::satisSiparisi, true);
    // The first read goes to the server and fills the cache.
    runToEnd(holder->callUrunOkutmaForKarsilama(nullptr, kLastProduct, 1, false, 0));
    for (auto _ : state)
        runToEnd(holder->callUrunOkutmaForKarsilama(nullptr, kLastProduct, 1, false, 0));
    if (holder->fis().satirlar.last()->getKarsilananMiktar() != double(state.iterations() + 1))
        state.SkipWithError("a scan was lost");
}
BENCHMARK(BM_FulfilmentScan)->Unit(benchmark::kMicrosecond);

void BM_NewLineScan(benchmark::State &state)
{
    world();
    MemoryCache::autoClean();
    auto holder = holderWithOrder(TemelFisTurleri::satisIrsaliyesi, false);
    const std::optional<double> one = 1.0;
    runToEnd(holder->callUrunOkutmaForYeni(nullptr, kLastProduct, 1, one));
    for (auto _ : state)
        runToEnd(holder->callUrunOkutmaForYeni(nullptr, kLastProduct, 1, one));
    if (holder->getSatirSayisi() != kLineCount)
        state.SkipWithError("the scan made a new line");
}
BENCHMARK(BM_NewLineScan)->Unit(benchmark::kMicrosecond);

void BM_PeerWalkToTheLastLine(benchmark::State &state)
{
    auto holder = holderWithOrder(TemelFisTurleri::satisIrsaliyesi, false);
    const TemelLojistikFisi &fis = holder->fis();
    for (auto _ : state) {
        auto line = fis.getBenzerSatir(kLastProduct, 1);
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_PeerWalkToTheLastLine)->Unit(benchmark::kMicrosecond);

} // namespace
