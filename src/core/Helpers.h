#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"

namespace Tallowfen {

// The small functions that every feature shares. They are defined by topic in core/helpers/.
class Helpers {
public:
    // Time and calendar

    static DateTime TimeFromUnixTimestamp(std::int64_t unixTimestamp);
    // Stops at the limits of int.
    static int UnixTimestampFromDateTime(DateTime dateTime);
    // By calendar day, so 23:59 and 00:01 are a day apart. Without `newer`, the game clock's present.
    static bool IsAtLeastOneDayLater(DateTime older);
    static bool IsAtLeastOneDayLater(DateTime older, DateTime newer);
    // Whether `older` lies in an earlier calendar month.
    static bool IsLastMonth(DateTime older, DateTime newer);
    // Also true two days or more before the reference, when the clock cannot have been right.
    static bool IsTheNextDayOrLater(DateTime toBeVerified, DateTime referenceDate);

    // Durations as text. A negative span reads as none, except in GetDurationAsString.

    // "01:02:03:04"; shrinking leaves out the days and hours that the span does not reach.
    static std::string GetTimerString(TimeSpan timeSpan, bool shrinking);
    // "02h 03m 04s"
    static std::string GetTimerFromTimeSpawn(TimeSpan timeSpan);
    static std::string AddLeadingZero(int number);
    // The two largest units: "1d 2h", "2h 3m".
    static std::string GetShortTimeSpanStringFromSeconds(TimeSpan timeSpan, bool withSeconds);
    static std::string GetTimeStringFromSeconds(int seconds, bool showZeros);
    // One unit; days and hours count the one that has begun.
    static std::string GetShortTimeStringFromSeconds(int seconds, bool showZeros);
    // "1.02:03:04"
    static std::string GetDurationAsString(int sec);

    // Texts

    // The key itself when the term has no text. On iOS, platformSpecific prefers the term's ".IOS" variant.
    static std::string GetLocalizedString(std::string_view key, bool platformSpecific = false);
    static std::string FirstLetterToUpper(std::string_view text);
    static bool ValidateUserName(std::string_view name);
    static bool ValidateMail(std::string_view mail);
    static std::string ColorToHex(Color color);
    // Transparent black for a text that holds no colour.
    static Color HexToColor(std::string_view hex);
    // Upper-case hexadecimal, of the text as ASCII.
    static std::string CalculateMD5Hash(std::string_view input);
    static std::string Base64Encode(std::string_view text);
    static std::string Base64Decode(std::string_view text);

    // Chance

    // The probabilities are percentages, one for each member; -1 when they are not.
    template <class T>
    static int PickRandomMemberIndexWithProbability(const std::vector<T>& members,
                                                    const std::vector<int>& probabilities) {
        return PickIndex(members.size(), probabilities);
    }
    template <NamedEnum E>
    static E RandomEnumValue() {
        return Random::Pick(EnumValues<E>());
    }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Random::Range(0, n)], list[n - 1]);
    }
    // Distinct indices, the same ones for the same seed; none when the list is too short.
    static std::optional<std::vector<int>> GetIndexOfNRandomMembers(int listSize, int amountToPick, int seed);
    static bool RollTwoFaceDiceWithChance(float chanceForSideA);
    // In units of the outer radius.
    static Vec2 GetRandomPointInAnnulus(float rOut, float rIn);

    // The device and the build

    // The install id: made on first use, and kept until the store is wiped.
    static std::string GetUniqueID();
    // The one platform test of the game; every iOS and Android pair is chosen by it.
    static bool IsIosDevice();
    static std::string GetDeviceType();
    static bool IsTablet();
    static bool IsWidescreen();
    static float GetScreenAspect();
    static Vec2 AdjustPositionToScreenScale(Vec2 position);
    static std::string GetBundleVersion();
    // Empty where there is no Android package.
    static std::string GetBundleVersionCode();
    static void CopyStringToClipboard(const std::string& copyString);

    // Scene and geometry

    static void ClearSlot(Node& slot);
    // Everything below the slot is hidden and unlisted at once; its memory goes at the end of the frame.
    static void ClearSlotImmediate(Node& slot);
    // Maps x from one range onto another. An empty range of x gives yMin.
    static float FXLinear(float x, float xMin, float xMax, float yMin, float yMax, bool clampBetweenAreaOfY);
    static Vec3 Vector2ToVector3(Vec2 v) { return {v.x, 0, v.y}; }
    static Vec2 Vector3ToVector2(Vec3 v) { return {v.x, v.z}; }
    // On the ground plane.
    static bool In2dCircle(Vec3 point, Vec3 circleCenter, float radius);
    static bool IsVectorNaN(Vec3 v);
    static std::optional<Vec3> GetCenterPoint(const std::vector<Node*>& nodes);
    static std::uint32_t InvertLayerMask(std::uint32_t mask) { return ~mask; }
    static std::uint32_t MaskEverythingExceptTheLayer(int layer);
    static std::uint32_t MaskEverythingExceptTheLayer(std::string_view layerName);

    // Pictures from the web, through a cache on disk: StartRoutine(Helpers::LoadImage(icon, url)).
    // Whatever goes wrong, the default stays. The target may be destroyed meanwhile.

    // An image of the interface keeps its picture for five days, and shows the default during its first download.
    // One that stands on the map keeps it for two.
    static Routine LoadImage(Handle<Image> image, std::string url, Sprite defaultSprite = {});
    // The material's "_AvatarActive" tells whether the texture was set.
    static Routine LoadTexture(Handle<Material> material, std::string textureId, std::string url);
    static std::string GetUrlHash(std::string_view url);

private:
    static int PickIndex(std::size_t memberCount, std::vector<int> probabilities);
};

}
