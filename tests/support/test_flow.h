#pragma once

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "shared/ui/page/my_navigator.h"

#include <QStringList>

#include <optional>
#include <vector>

// What the test flow offers; read when its screen is made.
struct TestFlowConfig
{
    QList<SimpleMenuItem> menu;
    QStringList pageNames{
            QStringLiteral("sayfa1"), QStringLiteral("sayfa2"), QStringLiteral("sayfa3")};
    QStringList captions{QStringLiteral("Bir"), QStringLiteral("İki"), QStringLiteral("Üç")};
    QString firstPage = QStringLiteral("sayfa1");
    TemelFisTurleri type = TemelFisTurleri::satisIrsaliyesi;
    std::optional<int> ambarForcedMenuIndex;
    JsonMap ambarParams;
};

// The smallest flow on the page frame: pages "sayfa1".."sayfa3" in the common frame (a text and
// a body button), "ambar_secim", "cari_secim" and "tasiyici_secim" as pick pages, and a scanner
// handler that keeps every token. It records what the frame asks of it.
class TestFlowHolder : public CubitForLojistikFisiEdit
{
    Q_OBJECT

public:
    explicit TestFlowHolder(TestFlowConfig config);

    QList<SimpleMenuItem> getBottomMenuList() override { return config.menu; }
    // Records the tap, then opens the page of that position, if any.
    QCoro::Task<> onMenuSelectForIndex(QWidget *context, int index) override;
    QCoro::Task<> onGoBack(QWidget *context) override;

    TestFlowConfig config;
    std::vector<int> menuTaps;
    int goBacks = 0;
    int bodyTaps = 0;
    int okeys = 0;
    QStringList tokens;
};

// The test flow's route screen (a FlowRootScreen).
QWidget *makeTestFlowScreen(const MyRouteSettings &settings, TestFlowConfig config);
