// A picking slip of 1 000 lines read again from the fake server after a line write: the slip's
// own reload, which keeps the source warehouse and puts the unwritten readings of 100 lines back,
// beside the engine's plain reload of the same slip.
#include "app/features/satis/toplama_fisi/state/cubit_for_toplama_fisi.h"
#include "bench/support/fake_server_world.h"
#include "shared/objects/erp/fis_satiri.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kLineCount = 1000;
constexpr int kPendingLines = 100;
constexpr qint64 kSlip = 345;

boost::json::object unitMap(qint64 reference)
{
    return {{"reference", reference}, {"code", "AD"}, {"multiplier", 1}, {"divider", 1}};
}

boost::json::object slipMap()
{
    boost::json::array lines;
    lines.reserve(kLineCount);
    for (int i = 0; i < kLineCount; ++i) {
        const qint64 product = 5000 + i;
        lines.push_back({{"reference", 10'000 + i},
                         {"urun",
                          {{"reference", product},
                           {"code", "U-" + std::to_string(product)},
                           {"baseunit", unitMap(1)}}},
                         {"unit", unitMap(1)},
                         {"baseUnit", unitMap(1)},
                         {"miktar", 5},
                         {"bazMiktar", 5}});
    }
    return {{"reference", kSlip}, {"voucherNo", "TF-345"}, {"satirlar", std::move(lines)}};
}

FakeServerWorld &world()
{
    static FakeServerWorld w;
    static const bool started = [] {
        const boost::json::object slip = slipMap();
        w.server.setHandler(QStringLiteral("Oku/kavrento_toplama_fisi/345"),
                            [slip](const FakeErpRequest &) {
                                return FakeErpAnswer::envelope({{"value", slip}});
                            });
        w.server.setHandler(
                QStringLiteral("BilgiHtml/kavrento_toplama_fisi"), [](const FakeErpRequest &) {
                    return FakeErpAnswer::envelope({{"value", {{"html", "<p>TF</p>"}}}});
                });
        w.startApp();
        return true;
    }();
    Q_UNUSED(started);
    return w;
}

// The slip as the claim leaves it, with readings on the first lines not written yet.
std::unique_ptr<CubitForToplamaFisi> claimedSlip()
{
    auto holder = std::make_unique<CubitForToplamaFisi>();
    holder->setAsFisKarsilama();
    holder->fis().reference = kSlip;
    runToEnd(holder->loadFisFromRef(nullptr, kSlip));
    holder->fis().nereden->ambar = std::make_shared<Ambar>(
            Ambar::Params{.reference = 4, .requiredRafYeriSelection = true});
    for (int i = 0; i < kPendingLines; ++i)
        holder->fis().satirlar.at(i)->addKarsilamaSatiri({.miktar = 2});
    return holder;
}

void BM_SlipReloadKeepingReadings(benchmark::State &state)
{
    world();
    auto holder = claimedSlip();
    // The first reload learns the server's readings; the lines read on the device differ.
    runToEnd(holder->toplamaFisiniYenile(nullptr));
    for (auto _ : state)
        runToEnd(holder->toplamaFisiniYenile(nullptr, 10'000 + kLineCount - 1));
    int pending = 0;
    for (const auto &line : holder->fis().satirlar)
        pending += line->getKarsilananMiktar() > 0 ? 1 : 0;
    if (pending != kPendingLines || holder->kaynakAmbar()->reference != 4)
        state.SkipWithError("the reload lost readings or the warehouse");
}
BENCHMARK(BM_SlipReloadKeepingReadings)->Unit(benchmark::kMillisecond);

void BM_PlainReload(benchmark::State &state)
{
    world();
    auto holder = claimedSlip();
    for (auto _ : state)
        runToEnd(holder->reloadFisData(nullptr));
    if (holder->getSatirSayisi() != kLineCount)
        state.SkipWithError("the reload lost lines");
}
BENCHMARK(BM_PlainReload)->Unit(benchmark::kMillisecond);

} // namespace
