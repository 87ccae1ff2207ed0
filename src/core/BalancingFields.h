/*
 * Holds the tuning values as plain members whose initialisers are the built-in defaults, and lists
 * their names once more for the JSON reader. Balancing inherits the struct, so the rest of the
 * game reads these members directly or through its getters. ParseJSON fills a fresh object and
 * assigns it whole, which is why a default counts not only before the first load but also after a
 * document that leaves the field out. Defaults taken from Settings are looked up each time such an
 * object is built, so Settings must be able to answer before Balancing is created.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "engine/data/Settings.h"
#include "mining/economy/Reward.h"
#include "mining/gamble/GambleMineGameSetup.h"
#include "offers/tasks/LockedPreOfferwallTask.h"
#include "offers/tasks/PreOfferwallArea.h"
#include "rewards/payout/RegionPayout.h"

namespace Tallowfen {

// Every tuning value of the game, with its built-in default. The names are the keys of the configuration document.
struct BalancingFields {
    // The app and its web pages
    bool ForceUpdate = false;
    // Makes the development environment behave as iOS.
    bool EditorIsIosDevice = true;
    // Empty until a document names it, so an empty text means that the built-in values are in use
    // or that the document gave no version.
    std::string BalancingVersion;
    // A document can move the game to another server; one that leaves this out brings back the
    // address from Settings.
    std::string BackendServerUrl = Settings::Get("BackendServerUrl");
    std::string DevBackendServerUrl = Settings::Get("DevBackendServerUrl");
    // GetShareUrlFromPool draws from this list on each call, so two calls may give different
    // addresses. With the built-in empty list it returns an empty text.
    std::vector<std::string> ShareServerUrlPool;
    // Has no entry from Settings, unlike the addresses below: it stays empty until a document
    // brings one.
    std::string AgbUrl;
    std::string ImprintUrl = Settings::Get("ImprintUrl");
    std::string SupportUrl = Settings::Get("SupportUrl");
    std::string FacebookSupportUrl = Settings::Get("FacebookSupportUrl");
    // While false, nobody is registered. A 404 or a 500 clears it for the rest of the run.
    bool isBackendServerOnline = false;

    // The field
    int StartCoinsAndroid = 20;
    // GetStartCoins returns this on iOS and StartCoinsAndroid on everything else, so 100 against
    // 20 by default.
    int StartCoinsIos = 100;
    // The game keeps to Miner::MinerMax whatever this says.
    int MaxMiners = 30;
    int MaxMines = 40;
    int MaxMinerBoostDialogs = 5;
    // GambleMineSetup hands out one of these two by reference. A caller that needs the same setup
    // across a reload has to copy it.
    GambleMineGameSetup gambleMineSetupAndroid;
    GambleMineGameSetup gambleMineSetupIOS;

    int LatestPrivacyPolicyVersion = 1;

    // Sales and happy hours. Time stamps are Unix seconds.
    std::vector<std::string> ActiveSales;
    // Start and end are both 0 by default, which leaves a sale window without length. A document
    // has to move both.
    int SaleStartTimeStamp = 0;
    int SaleEndTimeStamp = 0;
    // 1440 minutes are one day.
    int SpecialOfferDurationInMinutes = 1440;
    int HappyHoursStart = 0;
    int HappyHoursEnd = 0;
    int HappyHoursBoostValue = 50;
    // Names no offer type until a document does.
    std::vector<PreOfferwallType> HappyHourOffers;

    // Payouts and the gold safe
    std::vector<RegionPayout> Payouts{RegionPayout{}};
    // 7200 minutes are five days.
    int PayoutLockDurationInMinutes = 7200;
    bool IsPayoutSafeAvailable = true;
    int PayoutSafeFreeGold = 50;
    int PayoutSafeUsageLimit = 1;
    // Above 0 hides the payouts and some offers: x on iOS, y on Android.
    Vec2 ValidateOffers{0, 0};

    // Daily reminders
    int NotificationStartDayAfterClose = 0;
    // Hour and minute are separate fields, so moving a reminder can take two changes: 19 and 0
    // stand for 19:00, and the weekend pair for 14:00.
    int NotificationDuringTheWeekFireTimeHour = 19;
    int NotificationDuringTheWeekFireTimeMinute = 0;
    int NotificationWeekendFireTimeHour = 14;
    int NotificationWeekendFireTimeMinute = 0;
    int NotificationFireDayDistance = 1;

    // Mining runs
    int MinerWageInCoins = 10;
    // In seconds.
    int MiningDuration = 86400;
    // Counted in minutes, while MiningDuration counts seconds: 30 here are 1800 seconds, one
    // forty-eighth of the default 86400.
    int MinerVideoProgressBoostInMinutes = 30;

    // The daily reward and the wheel
    int DailyRewardInCoins = 10;
    int DailyRewardNotificationHour = 16;
    // CanShowVideoAfterDailyReward picks between this and its twin, so by default the answer is no
    // on iOS and yes elsewhere.
    bool ShowVideoAfterDailyRewardIOS = false;
    bool ShowVideoAfterDailyRewardAndroid = true;
    // Each entry pairs a kind with an amount: the second is 5 gold. Of the eight, six are coins
    // and two are gold.
    std::vector<Reward> WheelOfFortuneVisualRewards{
        {RewardType::Coins, 2}, {RewardType::Gold, 5}, {RewardType::Coins, 3},  {RewardType::Coins, 5},
        {RewardType::Coins, 7}, {RewardType::Gold, 1}, {RewardType::Coins, 10}, {RewardType::Coins, 1}};
    // The prices of the first, second and third paid spin.
    std::vector<Reward> WheelOfFortunePurchaseSpinTiers{
        {RewardType::Coins, 5}, {RewardType::Coins, 10}, {RewardType::Coins, 15}};
    int NextPurchaseSpinInMinutes = 5;
    // 180 minutes are three hours, against five minutes for the paid spin above.
    int NextFreeSpinInMinutes = 180;

    // Video wall, quiz, rating and invites
    int VideoWallRewardCoins = 10;
    int VideoWallNotificationHour = 17;
    int QuizRewardCoins = 50;
    int QuizNotificationHour = 17;
    int QuizInterstitialInterval = 3;
    // Empty until a document lists the quizzes by number.
    std::vector<int> AvailableQuizzes;
    // Both twins start as false, so IsRateTaskEnabled says no on either platform until a document
    // switches one on.
    bool RateTaskEnabledIOS = false;
    bool RateTaskEnabledAndroid = false;
    int RateTaskCoinReward = 50;
    int ShareInviteRewardInCoins = 100;

    // The share of a run that a pickaxe saves
    float SpeedUpDiamondPickaxe = 0.9f;
    // A larger share means a shorter run. Of the default 86400 seconds, 0.9 leaves 8640, 0.75
    // leaves 21600 and 0.5 leaves 43200.
    float SpeedUpTitanPickaxe = 0.75f;
    float SpeedUpSteelPickaxe = 0.5f;

    // The tutorial
    bool ShowMinerBoostVideoOnTutorialIOS = false;
    // Read through CanShowMinerBoostVideoOnTutorial. This pair and the next are off on iOS and on
    // elsewhere by default.
    bool ShowMinerBoostVideoOnTutorialAndroid = true;
    bool ShowOfferwallAfterTutorialIOS = false;
    bool ShowOfferwallAfterTutorialAndroid = true;

    std::string OneSignalAppId = Settings::Get("OneSignalAppId");

    // The pre-offerwall
    bool PreOfferwallEnabled = false;
    bool SortOffers = true;
    // Both area lists start empty, and IsInPreOfferwallActive searches only the one for the
    // running platform. Until a document fills that list, it answers false for every type.
    std::vector<PreOfferwallArea> PreOfferwallOfferAreasAndroid;
    std::vector<PreOfferwallArea> PreOfferwallOfferAreasIOS;
    std::vector<LockedPreOfferwallTask> PreOfferwallLockTimes;
    int NotificationActivateRewardCoins = 20;
    int VideoInstallRewardCoins = 5;

    // Partner offers, listed only in the countries of their white lists
    int OstrevelRewardCoins = 100;
    // Like the other white lists, it names no country until a document does.
    std::vector<std::string> OstrevelCountriesWhiteList;
    int SorrelbayRewardCoins = 5;
    std::vector<std::string> SorrelbayCountriesWhiteList;
    int HarrowindRewardCoins = 5;
    std::vector<std::string> HarrowindCountriesWhiteList;
    int VantorelRewardCoins = 100;
    int GlimmerduneRewardCoins = 50;
    int FennacleRewardCoins = 50;
    int ZoruRewardCoins = 20;
    std::vector<std::string> ZoruCountriesWhiteList;

    // The season challenge
    bool IsSeasonChallangeEnabled = true;
    int SeasonChallengeMaxTicketCap = 30;
    int SeasonChallengeNotificationFireHour = 8;
    std::string SeasonChallengeConditionOfParticipationUrl =
        Settings::Get("SeasonChallengeConditionOfParticipationUrl");
    // 1800 seconds are half an hour. The spelling is also the key in the document, as it is for
    // the other fields, so a renamed field no longer matches documents that use the present name.
    int SeasonChallengeLotteryMinUpdateIntervallInSeconds = 1800;
    bool SeasonChallengeUpdateLotteryOnlyIfRequired = true;
    bool SeasonChallengeUpdateForcedOnAppStart = false;

    // Share buttons
    bool EnableFacebookShare = false;
    bool EnableWhatsAppShare = true;
    bool EnableNativeShare = true;

    // More partner offers
    std::vector<std::string> LovooCountriesWhiteList;
    int LovooRewardCoins = 50;
    std::vector<std::string> ABCMouseCountriesWhiteList;
    int ABCMouseRewardCoins = 500;

    // Offer providers
    std::string SoftgamesUrl = Settings::Get("SoftgamesUrl");
    // Balancing has no getter for this pair or for the provider pairs below, so whoever reads them
    // has to choose the platform's twin, as Helpers::IsIosDevice does for the getters.
    std::string SoftgamesAndroid = Settings::Get("SoftgamesAndroid");
    std::string SoftgamesIos = Settings::Get("SoftgamesIos");
    int SoftgamesReward = 20;
    std::string SuperSonicAndroid = Settings::Get("SuperSonicAndroid");
    std::string SuperSonicIos = Settings::Get("SuperSonicIos");
    // Coins for each money unit that an offer pays.
    int InstalCoinMultiplier = 315;
    std::string InstalUrl = Settings::Get("InstalUrl");
    std::string InstalKey = Settings::Get("InstalKey");
    std::string MiyukiUrl = Settings::Get("MiyukiUrl");
    // The two keys start empty although MiyukiUrl has a value from Settings, so a filled address
    // does not mean that a key is there.
    std::string MiyukiIOSKey;
    std::string MiyukiAndroidKey;
    std::string MiyukiCH;
    std::string MiyukiPL;
    std::string AdscendAndroidSecurityToken = Settings::Get("AdscendAndroidSecurityToken");
    std::string AdscendiOSSecurityToken = Settings::Get("AdscendiOSSecurityToken");
    std::string AdscendAndroidServerUrl = Settings::Get("AdscendAndroidServerUrl");
    std::string AdscendIosServerUrl = Settings::Get("AdscendIosServerUrl");
    std::string AnnecyToken = Settings::Get("AnnecyToken");
    std::string AnnecyServerUrl = Settings::Get("AnnecyServerUrl");
    std::string NativeXAndroid = Settings::Get("NativeXAndroid");
    std::string NativeXIOS = Settings::Get("NativeXIOS");
    std::string TapjoySdkKeyAndroid = Settings::Get("TapjoySdkKeyAndroid");
    std::string TapjoySdkKeyIos = Settings::Get("TapjoySdkKeyIos");

    // The map
    float SoundMiningProbability = 0.2f;
    // The three probabilities are fractions of 1, not percentages as
    // Helpers::PickRandomMemberIndexWithProbability takes them: 0.2 is one in five, 0.05 one in
    // twenty.
    float SoundRockDebritProbability = 0.2f;
    float SoundMinerVoiceProbability = 0.05f;
    // Seconds after a tap on the map in which the next is ignored.
    float TapDelay = 0.2f;
    bool ShowSurveyAnimation = true;

    // A new field needs its name here as well as its declaration above. Without it the field
    // compiles and keeps its default, whatever the document says.
    JSON_FIELDS(ForceUpdate, EditorIsIosDevice, BalancingVersion, BackendServerUrl, DevBackendServerUrl,
                ShareServerUrlPool, AgbUrl, ImprintUrl, SupportUrl, FacebookSupportUrl, isBackendServerOnline,
                StartCoinsAndroid, StartCoinsIos, MaxMiners, MaxMines, MaxMinerBoostDialogs, gambleMineSetupAndroid,
                gambleMineSetupIOS, LatestPrivacyPolicyVersion, ActiveSales, SaleStartTimeStamp, SaleEndTimeStamp,
                SpecialOfferDurationInMinutes, HappyHoursStart, HappyHoursEnd, HappyHoursBoostValue, HappyHourOffers,
                Payouts, PayoutLockDurationInMinutes, IsPayoutSafeAvailable, PayoutSafeFreeGold, PayoutSafeUsageLimit,
                ValidateOffers, NotificationStartDayAfterClose, NotificationDuringTheWeekFireTimeHour,
                NotificationDuringTheWeekFireTimeMinute, NotificationWeekendFireTimeHour,
                NotificationWeekendFireTimeMinute, NotificationFireDayDistance, MinerWageInCoins, MiningDuration,
                MinerVideoProgressBoostInMinutes, DailyRewardInCoins, DailyRewardNotificationHour,
                ShowVideoAfterDailyRewardIOS, ShowVideoAfterDailyRewardAndroid, WheelOfFortuneVisualRewards,
                WheelOfFortunePurchaseSpinTiers, NextPurchaseSpinInMinutes, NextFreeSpinInMinutes, VideoWallRewardCoins,
                VideoWallNotificationHour, QuizRewardCoins, QuizNotificationHour, QuizInterstitialInterval,
                AvailableQuizzes, RateTaskEnabledIOS, RateTaskEnabledAndroid, RateTaskCoinReward,
                ShareInviteRewardInCoins, SpeedUpDiamondPickaxe, SpeedUpTitanPickaxe, SpeedUpSteelPickaxe,
                ShowMinerBoostVideoOnTutorialIOS, ShowMinerBoostVideoOnTutorialAndroid, ShowOfferwallAfterTutorialIOS,
                ShowOfferwallAfterTutorialAndroid, OneSignalAppId, PreOfferwallEnabled, SortOffers,
                PreOfferwallOfferAreasAndroid, PreOfferwallOfferAreasIOS, PreOfferwallLockTimes,
                NotificationActivateRewardCoins, VideoInstallRewardCoins, OstrevelRewardCoins,
                OstrevelCountriesWhiteList, SorrelbayRewardCoins, SorrelbayCountriesWhiteList, HarrowindRewardCoins,
                HarrowindCountriesWhiteList, VantorelRewardCoins, GlimmerduneRewardCoins, FennacleRewardCoins,
                ZoruRewardCoins, ZoruCountriesWhiteList, IsSeasonChallangeEnabled, SeasonChallengeMaxTicketCap,
                SeasonChallengeNotificationFireHour, SeasonChallengeConditionOfParticipationUrl,
                SeasonChallengeLotteryMinUpdateIntervallInSeconds, SeasonChallengeUpdateLotteryOnlyIfRequired,
                SeasonChallengeUpdateForcedOnAppStart, EnableFacebookShare, EnableWhatsAppShare, EnableNativeShare,
                LovooCountriesWhiteList, LovooRewardCoins, ABCMouseCountriesWhiteList, ABCMouseRewardCoins,
                SoftgamesUrl, SoftgamesAndroid, SoftgamesIos, SoftgamesReward, SuperSonicAndroid, SuperSonicIos,
                InstalCoinMultiplier, InstalUrl, InstalKey, MiyukiUrl, MiyukiIOSKey, MiyukiAndroidKey, MiyukiCH,
                MiyukiPL, AdscendAndroidSecurityToken, AdscendiOSSecurityToken, AdscendAndroidServerUrl,
                AdscendIosServerUrl, AnnecyToken, AnnecyServerUrl, NativeXAndroid, NativeXIOS, TapjoySdkKeyAndroid,
                TapjoySdkKeyIos, SoundMiningProbability, SoundRockDebritProbability, SoundMinerVoiceProbability,
                TapDelay, ShowSurveyAnimation)
};

}
