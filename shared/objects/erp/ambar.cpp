/*
 * Fills a warehouse from a server map, copies it and compares it by class and reference. Both
 * constructors end in the one that takes Params, and fromMap starts from such a default object
 * before loadFromMap overwrites its fields.
 */
#include "ambar.h"

#include "shared/base/util_for_map.h"

Ambar::Ambar()
    : Ambar(Params{})
{}

Ambar::Ambar(Params params)
    : SimpleErpObject(params.reference, std::move(params.code))
    , desc(std::move(params.desc))
    , img(std::move(params.img))
    , displayName(std::move(params.displayName))
    , requiredRafYeriSelection(params.requiredRafYeriSelection)
{}

std::shared_ptr<Ambar> Ambar::fromMap(const JsonMap &map)
{
    return makeLoadedFromMap<Ambar>(map);
}

void Ambar::loadFromMap(const JsonMap &map)
{
    reference = UtilForMap::getAsInt(map, "reference", 0);
    code = UtilForMap::getAsString(map, "code", QString());
    desc = UtilForMap::getAsStringWithKeys(map, {"desc", "description"}, QString());
    img = UtilForMap::getAsStringWithKeys(map, {"img", "image"}, QString());
    // Code and desc must be read before this line, because the fallback name is built from them:
    // "01" and "Merkez" give "01 Merkez".
    displayName = UtilForMap::getAsStringWithKeys(
            map, {"displayName", "displayname"}, code + QLatin1Char(' ') + desc);

    // With an "attributes" entry only that entry may carry the flag.
    requiredRafYeriSelection.reset();
    // The flag ends as true, false or absent. An "attributes" entry that is null or lacks the flag
    // leaves it absent, even when "force_location": true stands beside it in the outer map.
    if (const auto *attributesValue = map.if_contains("attributes")) {
        if (const auto *attributesMap = attributesValue->if_object();
            attributesMap && attributesMap->contains("force_location"))
            requiredRafYeriSelection
                    = UtilForMap::getAsBool(*attributesMap, "force_location", false);
    } else if (map.contains("force_location")) {
        requiredRafYeriSelection = UtilForMap::getAsBool(map, "force_location", false);
    }
}

std::shared_ptr<Ambar> Ambar::copyWith() const
{
    // The copy is a separate object with the same reference, so it equals its source until that
    // reference changes.
    return std::make_shared<Ambar>(Params{.reference = reference,
                                          .code = code,
                                          .desc = desc,
                                          .displayName = displayName,
                                          .img = img,
                                          .requiredRafYeriSelection = requiredRafYeriSelection});
}

bool Ambar::equals(const SimpleErpObject &other) const
{
    return sameClassAndReference(other);
}

std::size_t Ambar::hashCode() const
{
    return classAndReferenceHash();
}
