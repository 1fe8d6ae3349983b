/*
 * Reads the six task counts from the service's JSON and gives them out by list title, so that the
 * drawer can label its filters without knowing the fields. The titles compared here must match
 * those of DrawerModel's situations letter for letter: a title changed on one side alone shows 0
 * and raises no error.
 */
#include "app/features/gorev_yonetimi/counts_model.h"

#include "shared/base/util_for_map.h"

CountsModel CountsModel::fromJson(const JsonValue &json)
{
    const JsonMap *map = json.if_object();
    CountsModel counts;
    counts.countActive = UtilForMap::getAsInt(map, "countActive", 0);
    counts.countView = UtilForMap::getAsInt(map, "countView", 0);
    counts.countTeam = UtilForMap::getAsInt(map, "countTeam", 0);
    counts.countCompleted = UtilForMap::getAsInt(map, "countCompleted", 0);
    counts.countDueRecent = UtilForMap::getAsInt(map, "countDueRecent", 0);
    counts.countAssigned = UtilForMap::getAsInt(map, "countAssigned", 0);
    return counts;
}

qint64 CountsModel::getCountForActiveSituation(const QString &title) const
{
    if (title == u"Aktif Görevler")
        return countActive;
    if (title == u"İzlediğim")
        return countView;
    if (title == u"Tamamlanmış")
        return countCompleted;
    if (title == u"Ekibe Ait")
        return countTeam;
    if (title == u"Bitmesi Gereken")
        return countDueRecent;
    if (title == u"Atadığım")
        return countAssigned;
    return 0;
}

size_t qHash(const CountsModel &c, size_t seed) noexcept
{
    // Hashes the same members the defaulted equality compares, so equal counts give equal hashes
    // for the same seed.
    return qHashMulti(seed,
                      QLatin1StringView("CountsModel"),
                      c.countActive,
                      c.countView,
                      c.countTeam,
                      c.countCompleted,
                      c.countDueRecent,
                      c.countAssigned);
}
