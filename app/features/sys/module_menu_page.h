#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class CustomPage;
class KavrentoMenuItem;

// What tells one module's menu from another.
struct ModuleMenuRow
{
    QString route;
    QString title;
    QString subMenuCode;
    // Reported again whenever a function opened from the menu closes.
    QString returnStatus;
};

// A module's functions that the user may use, as a column of coloured tiles under a back arrow
// and the module's title; a tile opens its function's route.
class ModuleMenuPage : public QWidget
{
    Q_OBJECT

public:
    explicit ModuleMenuPage(ModuleMenuRow row, QWidget *parent = nullptr);

    const ModuleMenuRow &row() const { return m_row; }
    // The granted entries shown, in the menu tree's order.
    const QList<std::shared_ptr<KavrentoMenuItem>> &items() const { return m_items; }
    // The colour of an entry's tile: its right's colour text, else `surface`.
    static QColor tileColor(KavrentoMenuItem &item, const QColor &surface);

    static const ModuleMenuRow satis;
    static const ModuleMenuRow satinalma;
    static const ModuleMenuRow liste;
    static const ModuleMenuRow stok;
    static const ModuleMenuRow transfer;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Reads the menu tree and the rights anew.
    void rebuild();
    QWidget *buildBody();

    ModuleMenuRow m_row;
    QList<std::shared_ptr<KavrentoMenuItem>> m_items;
    CustomPage *m_page = nullptr;
};

class SellingScreen : public ModuleMenuPage
{
    Q_OBJECT
public:
    explicit SellingScreen(QWidget *parent = nullptr)
        : ModuleMenuPage(satis, parent)
    {}
};

class SatinAlmaScreen : public ModuleMenuPage
{
    Q_OBJECT
public:
    explicit SatinAlmaScreen(QWidget *parent = nullptr)
        : ModuleMenuPage(satinalma, parent)
    {}
};

class ListeIslemleriHomePage : public ModuleMenuPage
{
    Q_OBJECT
public:
    explicit ListeIslemleriHomePage(QWidget *parent = nullptr)
        : ModuleMenuPage(liste, parent)
    {}
};

class StokIslemleriHomePage : public ModuleMenuPage
{
    Q_OBJECT
public:
    explicit StokIslemleriHomePage(QWidget *parent = nullptr)
        : ModuleMenuPage(stok, parent)
    {}
};

class TransferIslemleriHomePage : public ModuleMenuPage
{
    Q_OBJECT
public:
    explicit TransferIslemleriHomePage(QWidget *parent = nullptr)
        : ModuleMenuPage(transfer, parent)
    {}
};
