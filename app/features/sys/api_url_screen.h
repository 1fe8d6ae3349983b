#pragma once

#include <QWidget>

class ApiUrlCubit;
class ApiUrlView;

// The screen of "/ApiUrlView": one state holder over a new server list, read at once.
class ApiUrlScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ApiUrlScreen(QWidget *parent = nullptr);

    ApiUrlCubit *cubit() const { return m_cubit; }
    ApiUrlView *view() const { return m_view; }

private:
    ApiUrlCubit *m_cubit;
    ApiUrlView *m_view;
};
