#pragma once

#include "app/features/common/controls/fis_satir_listesi.h"
#include "shared/ui/controls/text_template.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class BuildCachedNetworkImage;
class QVBoxLayout;
class SlidableRow;

// One line of FisSatirListesi: a slidable row whose face is updated in place when the list is
// drawn again. Its slide actions are fixed, so a card whose actions would change is made anew.
class FisSatirKarti : public QWidget
{
    Q_OBJECT

public:
    FisSatirKarti(FisSatirListesi *list, std::shared_ptr<FisSatiri> satir, bool withRight);

    // Draws the line's current figures; false when the card must be made anew (its actions).
    bool refresh(bool withRight);

    const std::shared_ptr<FisSatiri> &satir() const { return m_satir; }
    SlidableRow *row() const { return m_row; }
    // The state of the line's figures.
    FisSatirListesi::Sign sign() const { return m_sign; }
    // The sign drawn: a locked line's sign instead of its state's.
    FisSatirListesi::Sign shownSign() const;
    bool isEditable() const { return FisSatirListesi::isEditable(m_sign); }
    QLabel *figure() const { return m_figure; }
    QWidget *face() const { return m_face; }

    // The slot of each text, top to bottom.
    enum Text {
        code,
        raf,
        desc,
        miktar,
        kaynakRaf,
        hedefRaf,
        teslim,
        gereken,
        durum,
        stok,
        msgcap,
        msg,
        msginfo,
        msgerror,
        textCount
    };
    // None while the slot never had a text.
    QLabel *text(Text slot) const { return m_texts[slot]; }
    std::optional<TextTemplate> styleOf(Text slot) const { return m_styles[slot]; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setText(Text slot, const QString &value, TextTemplate style);
    void setLeading();
    void fitPicture();

    QPointer<FisSatirListesi> m_list;
    std::shared_ptr<FisSatiri> m_satir;
    bool m_withRight;
    FisSatirListesi::Sign m_sign = FisSatirListesi::Sign::picture;
    std::optional<FisSatirListesi::Sign> m_shownSign;
    QString m_pictureUrl;
    SlidableRow *m_row = nullptr;
    QWidget *m_face = nullptr;
    QWidget *m_leadingBox = nullptr;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_leading = nullptr;
    std::array<QLabel *, textCount> m_texts{};
    std::array<std::optional<TextTemplate>, textCount> m_styles{};
    QLabel *m_figure = nullptr;
    std::optional<TextTemplate> m_figureStyle;
};
