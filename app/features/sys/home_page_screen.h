#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class CustomPage;
class KavrentoMenuItem;
class QLabel;

// The home menu: a greeting, the chosen period and warehouse, and one tile per granted top
// item of the menu tree, then the settings and exit tiles.
class HomePageScreen : public QWidget
{
    Q_OBJECT

public:
    explicit HomePageScreen(QWidget *parent = nullptr);

    const QList<std::shared_ptr<KavrentoMenuItem>> &items() const { return m_items; }
    // The tile height for a screen height: 7 %, at least 50, at most 70.
    static int tileHeight(int screenHeight);
    // The colour of an item's tile; `surface` when nothing else applies.
    static QColor tileColor(KavrentoMenuItem &item, const QColor &surface);
    // The blue gradient behind the menus.
    static void paintBackground(QWidget *widget);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void checkAyarlarPermission();
    QWidget *userGeneralInfo();
    // The corner's period, legal entity and warehouse, as the login data has them now.
    void updateGeneralInfo();
    QWidget *buildProfilePicture(int h);
    QWidget *buildBody();
    void afterFirstFrame();

    QList<std::shared_ptr<KavrentoMenuItem>> m_items;
    CustomPage *m_page = nullptr;
    std::array<QLabel *, 3> m_infoLines{};
};
