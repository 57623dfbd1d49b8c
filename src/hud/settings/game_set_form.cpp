/*
 * Shows each setting as a pair of buttons, one visible at a time. A press stores the new state in
 * `AudioManager`, and `RefreshUIShow` reads it back to swap the pair, so the form keeps no copy of
 * its own. The other buttons lead to further forms or to the rating.
 */
#include "hud/settings/game_set_form.h"

#include "framework/audio/audio_manager.h"
#include "framework/audio/music_manager.h"
#include "framework/platform/sdk_manger.h"

namespace posy {

void GameSetForm::Bind() {
    // The first button of a pair is visible while the setting is on, so pressing it switches off;
    // the second does the reverse.
    OnClick("ObjContent/BtnMusic1", [this] { SwitchMusic(false); });
    OnClick("ObjContent/BtnMusic2", [this] { SwitchMusic(true); });
    OnClick("ObjContent/BtnSound1", [this] { SwitchSound(false); });
    OnClick("ObjContent/BtnSound2", [this] { SwitchSound(true); });
    OnClick("ObjContent/BtnLanguageSel", [this] { GoOnTo(FormNames::FormName_GameLanguageSelForm); });
    OnClick("ObjContent/BtnGameDesc", [this] { GoOnTo(FormNames::FormName_GameDescForm); });
    OnClick("ObjContent/BtnComment", [] { SdkManger::Inst().RateGame(); });
    CloseOnClick("ObjContent/BtnExit");
}

void GameSetForm::RefreshUIShow() {
    const AudioManager& audio = AudioManager::Inst();
    SetShown("ObjContent/BtnMusic1", audio.GetMusicPlayState());
    SetShown("ObjContent/BtnMusic2", !audio.GetMusicPlayState());
    SetShown("ObjContent/BtnSound1", audio.GetSoundPlayState());
    SetShown("ObjContent/BtnSound2", !audio.GetSoundPlayState());
}

void GameSetForm::SwitchMusic(bool on) {
    AudioManager::Inst().SetMusicPlayState(on);
    // Only switching on goes to `MusicManager`, after the new state is stored: the music is reset
    // and then played.
    if (on) {
        MusicManager::Inst().ResetMusicPlay();
        MusicManager::Inst().PlayMusic();
    }
    RefreshUIShow();
}

void GameSetForm::SwitchSound(bool on) {
    AudioManager::Inst().SetSoundPlayState(on);
    RefreshUIShow();
}

void GameSetForm::GoOnTo(std::string_view formName) {
    FormMgr::Inst().ShowSecondForm(formName); // It waits in the queue until this form has closed.
    Close();
}

} // namespace posy
