/*
 * Binds the game's module classes to the names they are looked up by. Most entries go through
 * registerPair, which joins a settings class to its logic class and takes both names from the
 * classes themselves. The two module sequences go into a registry of their own, under names held
 * in Defaults. No object of these classes is built here, and nothing depends on the platform: the
 * entries for every system are made in each build.
 */
#include "specialized/GameClasses.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/Modules/ModuleClasses.hpp"
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/FinalEmoticonsAndRewardChoice.hpp"
#include "reusables/ZoboLegs/Modules/ModuleSequence/ModuleSequences/GameStartEmoticonsChoice.hpp"
#include "reusables/ZoboLegs/Modules/SpecializedModules/WebPageModule/WebpageModuleTemplate/Initializer.hpp"
#include "reusables/ZoboLegs/utils/ClassRef.hpp"
#include "specialized/logoIntro/Initializer.hpp"
#include "specialized/mod_0_0_0/About/Initializer.hpp"
#include "specialized/mod_0_0_0/About/WebPageModules/Initializers.hpp"
#include "specialized/mod_0_0_0/BoardsModule/mac/Initializer.hpp"
#include "specialized/mod_0_0_0/BoardsModule/win/Initializer.hpp"
#include "specialized/mod_0_0_0/ExitModule/ExitScreen.hpp"
#include "specialized/mod_0_0_0/ExitModule/android/Initializer.hpp"
#include "specialized/mod_0_0_0/ExitModule/win_mac/Initializer.hpp"
#include "specialized/mod_0_0_0/Facebook/Initializer.hpp"
#include "specialized/mod_0_0_0/GeneralHelp/Initializer.hpp"
#include "specialized/mod_0_0_0/Initializer.hpp"
#include "specialized/mod_0_0_0/RewardModule/Initializer.hpp"
#include "specialized/mod_0_0_0/Verdino/Initializer.hpp"
#include "specialized/mod_0_0_0/Wallpapers/Initializer.hpp"
#include "specialized/mod_0_0_0/ZoboSong/Initializer.hpp"
#include "specialized/mod_1_1_1/Initializer.hpp"
#include "specialized/mod_1_1_2/Initializer.hpp"
#include "specialized/mod_2_1_1/Initializer.hpp"
#include "specialized/mod_2_2_1/Initializer.hpp"
#include "specialized/mod_2_2_1/intro/Initializer.hpp"
#include "specialized/mod_2_2_2/Initializer.hpp"
#include "specialized/mod_2_2_2/intro/Initializer.hpp"
#include "specialized/mod_2_2_3/Initializer.hpp"
#include "specialized/mod_2_2_3/intro/Initializer.hpp"
#include "specialized/mod_3_1_1/Initializer.hpp"
#include "specialized/mod_3_1_1/ModuleCode.hpp"
#include "specialized/mod_4_1_1/Initializer.hpp"
#include "specialized/mod_5_1_1/Initializer.hpp"
#include "specialized/mod_5_1_1/ModuleCode.hpp"
#include "specialized/playingHistoryLoader/Initializer.hpp"
#include "specialized/playingHistoryLoader/ModuleCode.hpp"
#include "specialized/title/Initializer.hpp"

namespace specialized {

namespace {

// Reads CLASS_NAME from both classes, so a settings or logic class without that static member
// fails to compile here instead of being missed at run time. The order of the template arguments
// matters: settings first, logic second, as registerModule takes them.
template <class Settings, class Code> void registerPair() {
    zobolegs::registerModule<Settings, Code>(Settings::CLASS_NAME, Code::CLASS_NAME);
}

} // namespace

// A plain list without conditions or results. A new module needs its header included above and an
// entry here; the template arguments name the classes directly, which also ties them into the
// program.
void registerGameClasses() {
    // The classes are called Initializer and ModuleCode in nearly every module, so the namespace
    // alone tells the pairs apart. When copying an entry, change it on both sides.
    registerPair<title::Initializer, title::ModuleCode>();
    registerPair<mod_0_0_0::Initializer, mod_0_0_0::ModuleCode>();
    registerPair<mod_1_1_1::Initializer, mod_1_1_1::ModuleCode>();
    registerPair<mod_1_1_2::Initializer, mod_1_1_2::ModuleCode>();
    registerPair<mod_2_1_1::Initializer, mod_2_1_1::ModuleCode>();
    registerPair<mod_0_0_0::ZoboSong::Initializer, mod_0_0_0::ZoboSong::ModuleCode>();
    // The exit screen has three pairs: a general one and one each in the android and win_mac
    // namespaces. All three are registered, and the choice between them is not made here.
    registerPair<mod_0_0_0::ExitModule::Initializer, mod_0_0_0::ExitModule::ModuleCode>();
    registerPair<mod_0_0_0::ExitModule::android::Initializer, mod_0_0_0::ExitModule::android::ModuleCode>();
    registerPair<mod_0_0_0::ExitModule::win_mac::Initializer, mod_0_0_0::ExitModule::win_mac::ModuleCode>();
    registerPair<mod_0_0_0::About::Initializer, mod_0_0_0::About::ModuleCode>();
    registerPair<mod_0_0_0::GeneralHelp::Initializer, mod_0_0_0::GeneralHelp::ModuleCode>();
    registerPair<mod_0_0_0::Verdino::Initializer, mod_0_0_0::Verdino::ModuleCode>();
    // The intros of these three levels are modules in their own right, with settings and logic
    // separate from the level of the same number registered below.
    registerPair<mod_2_2_1::intro::Initializer, mod_2_2_1::intro::ModuleCode>();
    registerPair<mod_2_2_2::intro::Initializer, mod_2_2_2::intro::ModuleCode>();
    registerPair<mod_2_2_3::intro::Initializer, mod_2_2_3::intro::ModuleCode>();
    registerPair<mod_2_2_1::Initializer, mod_2_2_1::ModuleCode>();
    registerPair<mod_2_2_2::Initializer, mod_2_2_2::ModuleCode>();
    registerPair<mod_2_2_3::Initializer, mod_2_2_3::ModuleCode>();
    registerPair<mod_3_1_1::Initializer, mod_3_1_1::ModuleCode>();
    registerPair<mod_5_1_1::Initializer, mod_5_1_1::ModuleCode>();
    registerPair<playingHistoryLoader::Initializer, playingHistoryLoader::ModuleCode>();
    registerPair<mod_0_0_0::RewardModule::Initializer, mod_0_0_0::RewardModule::ModuleCode>();
    registerPair<logoIntro::Initializer, logoIntro::ModuleCode>();
    // The module sequences that settings of Defaults may switch on.
    zobolegs::ClassRegistry<zobolegs::ModuleSequence>::add<zobolegs::GameStartEmoticonsChoice>(
        zobolegs::Defaults::ClassNames::GAME_START_SEQUENCE);
    // The registry is chosen by the base class ModuleSequence, so sequences are kept apart from
    // the module pairs. The name comes from a Defaults constant and not from the class, so code
    // that uses the same constant stays in step if its text changes.
    zobolegs::ClassRegistry<zobolegs::ModuleSequence>::add<zobolegs::FinalEmoticonsAndRewardChoice>(
        zobolegs::Defaults::ClassNames::CUSTOM_SEQUENCE);
    // The desktop builds' web pages.
    registerPair<zobolegs::WebpageModuleTemplate::Initializer, zobolegs::WebpageModuleTemplate::ModuleCode>();
    // This settings class and the next share one logic class. The two pages therefore differ by
    // their settings, and ModuleCode's name is passed twice, each time for the same class.
    registerPair<mod_0_0_0::About::WebPageModules::KorvaloInitializer,
                 mod_0_0_0::About::WebPageModules::ModuleCode>();
    // Written out in full, this makes the same call as registerPair would: the settings class's
    // own name first, then the logic class's.
    zobolegs::registerModule<mod_0_0_0::About::WebPageModules::KidoraInitializer,
                             mod_0_0_0::About::WebPageModules::ModuleCode>(
        mod_0_0_0::About::WebPageModules::KidoraInitializer::CLASS_NAME,
        mod_0_0_0::About::WebPageModules::ModuleCode::CLASS_NAME);
    registerPair<mod_0_0_0::Facebook::Initializer, mod_0_0_0::Facebook::ModuleCode>();
    // The win and mac variants are separate pairs in separate namespaces, and both are registered
    // whatever system the build is for.
    registerPair<mod_0_0_0::BoardsModule::win::Initializer, mod_0_0_0::BoardsModule::win::ModuleCode>();
    registerPair<mod_0_0_0::BoardsModule::mac::Initializer, mod_0_0_0::BoardsModule::mac::ModuleCode>();
    registerPair<mod_0_0_0::Wallpapers::Initializer, mod_0_0_0::Wallpapers::ModuleCode>();
    registerPair<mod_4_1_1::Initializer, mod_4_1_1::ModuleCode>();
}

} // namespace specialized
