// A publish on a 1 000-line order: the line list is drawn again by updating its cards in place
// (the list the page keeps across publishes), beside the same cards built afresh.
#include "app/features/common/controls/fis_satir_listesi.h"
#include "shared/objects/erp/temel_fis_satir_karsilama.h"

#include <QApplication>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kLineCount = 1000;

boost::json::object unitMap(qint64 reference)
{
    return {{"reference", reference}, {"code", reference == 1 ? "AD" : "KL"}, {"multiplier", 1}};
}

std::shared_ptr<TemelLojistikFisi> order()
{
    boost::json::array lines;
    lines.reserve(kLineCount);
    for (int i = 0; i < kLineCount; ++i) {
        const std::string code = "U-" + std::to_string(5000 + i);
        lines.push_back(
                {{"reference", 10'000 + i},
                 {"urun", {{"reference", 5000 + i}, {"code", code}, {"desc", "Ürün " + code}}},
                 {"unit", unitMap(1)},
                 {"baseUnit", unitMap(1)},
                 {"miktar", 4 + i % 7},
                 {"bazMiktar", 4 + i % 7},
                 {"quantity_sent", i % 3},
                 {"stok", {{"ambar_stok", i % 5}}}});
    }
    auto fis = std::make_shared<TemelLojistikFisi>();
    fis->fisTuru = TemelFisTurleri::satisSiparisi;
    fis->loadFromMap({{"reference", 101}, {"voucherNo", "S-101"}, {"satirlar", std::move(lines)}});
    return fis;
}

FisSatirListesi::Params params(const std::shared_ptr<TemelLojistikFisi> &fis)
{
    return {.fis = fis,
            .siparisModu = true,
            .onDelete = [](auto) {},
            .onEdit = [](auto, const QString &) {},
            .onSatirDoubleTap = [](auto) {},
            .showReverseToggle = true};
}

// A window of a handheld's size that holds the list, as the scanning page does.
struct Window
{
    Window()
    {
        root.resize(450, 700);
        auto *layout = new QVBoxLayout(&root);
        layout->setContentsMargins(0, 0, 0, 0);
        root.show();
    }
    void settle() { QCoreApplication::processEvents(); }
    QWidget root;
};

// The scan a publish follows: one more reading on a line further down each time.
void readOne(TemelLojistikFisi &fis, int iteration)
{
    fis.satirlar.at((iteration * 37) % kLineCount)->addKarsilamaSatiri({.miktar = 1});
}

void BM_PublishUpdatesCardsInPlace(benchmark::State &state)
{
    Window window;
    auto fis = order();
    auto *list = new FisSatirListesi(params(fis));
    window.root.layout()->addWidget(list);
    window.settle();
    int i = 0;
    for (auto _ : state) {
        readOne(*fis, i++);
        list->setParams(params(fis));
        window.settle();
    }
    if (list->cards().size() != kLineCount)
        state.SkipWithError("cards lost");
}
BENCHMARK(BM_PublishUpdatesCardsInPlace)->Unit(benchmark::kMillisecond);

void BM_PeerBuildsTheCardsAfresh(benchmark::State &state)
{
    Window window;
    auto fis = order();
    auto *list = new FisSatirListesi(params(fis));
    window.root.layout()->addWidget(list);
    window.settle();
    int i = 0;
    for (auto _ : state) {
        readOne(*fis, i++);
        delete list;
        list = new FisSatirListesi(params(fis));
        window.root.layout()->addWidget(list);
        window.settle();
    }
    if (list->cards().size() != kLineCount)
        state.SkipWithError("cards lost");
}
BENCHMARK(BM_PeerBuildsTheCardsAfresh)->Unit(benchmark::kMillisecond);

} // namespace
