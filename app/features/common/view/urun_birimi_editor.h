#pragma once

#include "shared/objects/erp/urun.h"
#include "shared/objects/erp/urun_birimi.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class CustomPage;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QVBoxLayout;

// The common body of the unit editors of a product (weights, barcodes): the product, the unit
// drop-down, the unit's fields and "KAYDET". It reads the product's units once it is first
// shown, and again after each save the server accepted. A refused save shows the answer's
// messages and keeps what the user typed.
class UrunBirimiEditor : public QWidget
{
    Q_OBJECT

public:
    struct Field
    {
        QString label;
        bool numeric = false;
    };

    ~UrunBirimiEditor() override;

    // Reads the units again and shows the chosen unit's values.
    QCoro::Task<> readUnits();
    // The chosen unit becomes `birim` and the fields show its values; no redraw.
    void setBirim(std::shared_ptr<UrunBirimi> birim);
    QCoro::Task<> save();

    bool isBusy() const { return m_busy; }
    std::shared_ptr<UrunBirimi> chosenUnit() const { return m_birim; }
    const QList<std::shared_ptr<UrunBirimi>> &units() const { return m_units; }
    QList<QLineEdit *> fields() const { return m_fields; }
    // The frame when the editor is a page of its own.
    CustomPage *page() const { return m_page; }
    // The last save's answer (its HTML or its messages), if any.
    QWidget *answerView() const { return m_answer; }
    // True while only the progress indicator stands.
    bool showsProgress() const;
    // The read came, but the chosen unit is not among the product's units.
    bool isUnitMissing() const { return m_unitMissing; }
    QString titleText() const;

protected:
    UrunBirimiEditor(std::shared_ptr<Urun> urun,
                     std::shared_ptr<UrunBirimi> birim,
                     bool asPage,
                     QString readTemplate,
                     QString saveTemplate,
                     QList<Field> fields,
                     QWidget *parent);

    // What the editor's fields show of a unit, in field order.
    virtual QStringList valuesOf(const UrunBirimi &birim) const = 0;
    // The body keys of the fields, in field order.
    virtual QStringList saveKeys() const = 0;

    void showEvent(QShowEvent *event) override;

private:
    void build(const QList<Field> &fields);
    void redraw();
    void setAnswer(QWidget *view);

    std::shared_ptr<Urun> m_urun;
    std::shared_ptr<UrunBirimi> m_initial;
    std::shared_ptr<UrunBirimi> m_birim;
    bool m_asPage;
    QString m_readTemplate;
    QString m_saveTemplate;
    QList<std::shared_ptr<UrunBirimi>> m_units;
    bool m_busy = false;
    bool m_started = false;
    bool m_unitMissing = false;

    CustomPage *m_page = nullptr;
    QStackedWidget *m_stack = nullptr;
    QLabel *m_unitLine = nullptr;
    QVBoxLayout *m_unitBox = nullptr;
    QVBoxLayout *m_answerBox = nullptr;
    QPointer<QWidget> m_answer;
    QList<QLineEdit *> m_fields;
    // The labelled fields and "KAYDET": only for a unit of the product.
    QList<QWidget *> m_unitParts;
    QWidget *m_missingNote = nullptr;
};
