#include "app/features/gorev_yonetimi/drawer_model.h"

QList<TaskPersonnel> DrawerModel::personnels;

void DrawerModel::clear()
{
    personnels = QList<TaskPersonnel>();
}
