#include "app/features/common/controls/fis_satir_listesi.h"

#include "app/features/common/controls/fis_satir_karti.h"
#include "app/features/common/view/raf_bilgisi_info_page.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/util_for_math.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/my_navigator.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kRight = QStringLiteral("pref.tiklama_ile_secim");

bool hasRight()
{
    return KavrentoApplication::getApp().permissionManager.hasPermission(kRight);
}

} // namespace

FisSatirListesi::FisSatirListesi(Params params, QWidget *parent)
    : QWidget(parent)
    , m_params(std::move(params))
{
    setObjectName(QStringLiteral("fisSatirListesi"));
    if (!m_params.fis)
        m_params.fis = std::make_shared<TemelLojistikFisi>();
    if (m_params.initialReversed)
        m_reversed = *m_params.initialReversed;

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(0);
    m_toggleRow = new QWidget;
    auto *toggleLayout = new QHBoxLayout(m_toggleRow);
    toggleLayout->setContentsMargins(0, 0, 0, 0);
    toggleLayout->addStretch(1);
    m_toggle = KitIcons::iconButton(QStringLiteral("filter"),
                                    QColor(0xFF1565C0),
                                    26,
                                    40,
                                    QString::fromUtf8("Sırayı çevir"));
    m_toggle->setObjectName(QStringLiteral("reverseToggle"));
    connect(m_toggle, &QToolButton::clicked, this, &FisSatirListesi::reverse);
    toggleLayout->addWidget(m_toggle);
    column->addWidget(m_toggleRow);
    m_cardColumn = new QVBoxLayout;
    m_cardColumn->setSpacing(6);
    column->addLayout(m_cardColumn);
    column->addSpacing(6);
    column->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    rebuild();
}

FisSatirListesi::~FisSatirListesi() = default;

void FisSatirListesi::setParams(Params params)
{
    if (!params.fis)
        params.fis = std::make_shared<TemelLojistikFisi>();
    // The state keeps its own order flag.
    m_params = std::move(params);
    rebuild();
}

FisSatirListesi::Sign FisSatirListesi::signFor(const FisSatiri &satir, bool siparisModu)
{
    if (!siparisModu)
        return Sign::picture;
    const double karsilanacak = satir.getKarsilanacakMiktar();
    const double karsilanan = satir.getKarsilananMiktar();
    const bool zero = UtilForMath::isEqual(karsilanacak, 0);
    if (!zero && karsilanacak < 0 && karsilanan > 0)
        return Sign::fazla;
    if (!zero)
        return satir.getAmbarStok() > 0 ? Sign::eksikStoklu : Sign::eksikStoksuz;
    return karsilanan > 0 ? Sign::toplandi : Sign::gonderildi;
}

bool FisSatirListesi::isEditable(Sign sign)
{
    return sign != Sign::gonderildi;
}

QString FisSatirListesi::stateText(Sign sign)
{
    switch (sign) {
    case Sign::fazla:
        return QString::fromUtf8("İhtiyaçtan fazlası alınmış.");
    case Sign::toplandi:
        return QString::fromUtf8("Tüm ürünler toplandı.");
    case Sign::gonderildi:
        return QString::fromUtf8("Tüm ürünler daha önce gönderildi.");
    default:
        return QString();
    }
}

void FisSatirListesi::openBilgi(QWidget *context, const std::shared_ptr<FisSatiri> &satir)
{
    MyNavigator *navigator = MyNavigator::of(context);
    if (!navigator || !satir)
        return;
    const KavrentoApplication &app = KavrentoApplication::getApp();
    const qint64 ambar = app.loginData.warehouse ? app.loginData.warehouse->reference : 0;
    navigator->pushPage(new RafBilgisiInfoPage(satir->urun, std::max<qint64>(ambar, 0)));
}

void FisSatirListesi::rebuild()
{
    const bool right = hasRight();
    const bool toggle = m_params.siparisModu && m_params.showReverseToggle;
    m_toggle->setVisible(toggle);
    m_toggle->setIcon(
            KitIcons::icon(m_reversed ? QStringLiteral("filter_off") : QStringLiteral("filter"),
                           QColor(0xFF1565C0)));

    // Keep the cards whose line is still shown; the column is laid out again only when the
    // cards or their order changed.
    QHash<const FisSatiri *, QPointer<FisSatirKarti>> kept;
    QList<QPointer<FisSatirKarti>> order;
    order.reserve(m_params.fis->satirlar.size());
    for (const auto &line : std::as_const(m_params.fis->satirlar)) {
        if (!line)
            continue;
        QPointer<FisSatirKarti> card = m_cards.take(line.get());
        if (card && !card->refresh(right)) {
            card->hide();
            card->deleteLater();
            card = nullptr;
        }
        if (!card)
            card = new FisSatirKarti(this, line, right);
        kept.insert(line.get(), card);
        order.push_back(card);
    }
    if (order != m_order) {
        while (QLayoutItem *item = m_cardColumn->takeAt(0))
            delete item;
        for (const QPointer<FisSatirKarti> &card : std::as_const(order))
            m_cardColumn->addWidget(card);
    }
    for (const QPointer<FisSatirKarti> &gone : std::as_const(m_cards)) {
        if (gone) {
            gone->hide();
            gone->deleteLater();
        }
    }
    m_cards = std::move(kept);
    m_order = std::move(order);
}

void FisSatirListesi::reverse()
{
    if (m_params.onReverse)
        m_params.onReverse();
    QList<std::shared_ptr<FisSatiri>> reversedLines(m_params.fis->satirlar.crbegin(),
                                                    m_params.fis->satirlar.crend());
    m_params.fis->satirlar = std::move(reversedLines);
    m_reversed = !m_reversed;
    rebuild();
}

QList<FisSatirKarti *> FisSatirListesi::cards() const
{
    QList<FisSatirKarti *> result;
    for (const QPointer<FisSatirKarti> &card : m_order) {
        if (card)
            result.push_back(card);
    }
    return result;
}

FisSatirKarti *FisSatirListesi::cardFor(const FisSatiri *satir) const
{
    return m_cards.value(satir);
}

void FisSatirListesi::onDoubleTap(const std::shared_ptr<FisSatiri> &satir, bool editable)
{
    // Where a single tap opens the line, the second tap of a double tap adds nothing.
    if (!m_params.onSatirTap)
        openLine(satir, editable, m_params.onSatirDoubleTap);
}

void FisSatirListesi::onTap(const std::shared_ptr<FisSatiri> &satir, bool editable)
{
    if (m_params.onSatirTap)
        openLine(satir, editable, m_params.onSatirTap);
}

void FisSatirListesi::openLine(const std::shared_ptr<FisSatiri> &satir,
                               bool editable,
                               const SatirCallback &open)
{
    if (!editable) {
        WidgetUtilForSnackBar::showMessage(
                this, QString::fromUtf8("Bu kaydı güncellemeyiniz."), MessageTypes::info);
        return;
    }
    if (hasRight() && open)
        open(satir);
}
