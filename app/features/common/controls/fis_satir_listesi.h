#pragma once

#include "shared/objects/erp/fis_satiri.h"
#include "shared/objects/erp/fisler/temel_lojistik_fisi.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class FisSatirKarti;
class QToolButton;
class QVBoxLayout;

// The lines of a flow's document as cards. In order mode a card also shows the order line's
// progress, stock and the server's notes, with a sign for the line's state. Cards answer a
// double tap (or a tap, where the flow asks for it) and slide open to "Sil", "Düzenle" and
// "Bilgi"; what those mean is the flow's.
class FisSatirListesi : public QWidget
{
    Q_OBJECT

public:
    using SatirCallback = std::function<void(std::shared_ptr<FisSatiri>)>;

    struct Params
    {
        std::shared_ptr<TemelLojistikFisi> fis;
        bool siparisModu = false;
        std::optional<bool> initialReversed;
        SatirCallback onDelete;
        std::function<void(std::shared_ptr<FisSatiri>, const QString &srcType)> onEdit;
        SatirCallback onSatirDoubleTap;
        // Given, a single tap opens the line (with the same checks) and a double tap adds nothing.
        SatirCallback onSatirTap;
        std::function<void()> onReverse;
        bool showReverseToggle = false;
    };

    // The state of a card's line in order mode (a locked line is drawn with `disabled`).
    enum class Sign { picture, fazla, eksikStoklu, eksikStoksuz, toplandi, gonderildi, disabled };

    explicit FisSatirListesi(Params params, QWidget *parent = nullptr);
    ~FisSatirListesi() override;

    // The page's rebuild: the cards of lines still shown are updated in place.
    void setParams(Params params);
    void rebuild();
    // The toggle's tap.
    void reverse();

    static Sign signFor(const FisSatiri &satir, bool siparisModu);
    // A card of this sign can be edited and slid open.
    static bool isEditable(Sign sign);
    static QString stateText(Sign sign);
    // "Bilgi": the product's shelf places in the session's warehouse.
    static void openBilgi(QWidget *context, const std::shared_ptr<FisSatiri> &satir);

    bool isReversed() const { return m_reversed; }
    const Params &params() const { return m_params; }
    QToolButton *reverseToggle() const { return m_toggle; }
    QList<FisSatirKarti *> cards() const;
    FisSatirKarti *cardFor(const FisSatiri *satir) const;

private:
    friend class FisSatirKarti;
    void onDoubleTap(const std::shared_ptr<FisSatiri> &satir, bool editable);
    void onTap(const std::shared_ptr<FisSatiri> &satir, bool editable);
    void openLine(const std::shared_ptr<FisSatiri> &satir,
                  bool editable,
                  const SatirCallback &open);

    Params m_params;
    bool m_reversed = false;
    QToolButton *m_toggle = nullptr;
    QWidget *m_toggleRow = nullptr;
    QVBoxLayout *m_cardColumn = nullptr;
    QHash<const FisSatiri *, QPointer<FisSatirKarti>> m_cards;
    QList<QPointer<FisSatirKarti>> m_order;
};
