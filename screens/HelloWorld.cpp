/*
 * Builds the title screen and answers its three buttons. The pictures are set up first, with the
 * titles and buttons sliding in at staggered times, and touches are listened for only once the
 * scene has been entered. Play leaves for the story, the second button hides the banner, and the
 * third switches the sound by volume, keeping its state in MUSIC.
 */
#include "screens/HelloWorld.h"

#include "app/state/SoundSwitch.h"
#include "levels/common/Motion.h"
#include "levels/common/SceneChange.h"
#include "levels/common/Sound.h"
#include "levels/common/Touch.h"
#include "screens/Story_Level.h"

namespace game {
namespace {

Sprite* addSliding(Canvas& canvas, const std::string& image, Spot from, Spot to, double wait) {
    Sprite* sprite = canvas.sprite(image, {.at = from});
    // The eased move runs a little past its goal and settles back. Callers start the sprite 1000
    // units away on one axis, as from 1592 to 592.
    sprite->run(sequence({delay(wait), easeBackOut(moveTo(1.0, to))}));
    return sprite;
}

Action rocking() {
    return forever(sequence({rotateTo(1.0, {-2, -2}), rotateTo(1.0, {2, 2})}));
}

// The play button keeps its shape on a stretched screen.
Action breathing() {
    // One absolute scale is used for both axes. With screen factors of 1.2 and 1.0 the mean is
    // 1.1, and the button swings between 0.99 and 1.1.
    const double mean = (scaled(1).x + scaled(1).y) / 2;
    return forever(scaleSteps(1.0, absolute, {0.9 * mean, mean}));
}

void jellyPress(Node& button) {
    const Scale narrow = scaled(0.7, 1), flat = scaled(1, 0.7);
    // The last step has to be scaled(1), or the button would stay squashed after the press.
    button.run(scaleSteps(0.1, {narrow, flat, narrow, flat, flat, scaled(1)}));
}

}  // namespace

bool HelloWorld::setUp() {
    showBanner();

    canvas.backdrop("sky.png");
    canvas.backdrop("Mainscreen_bg.png");
    canvas.sprite("dead_body.png", {.at = {385, 161}});
    canvas.particles("fog8.plist", {.at = {70, 130}});
    canvas.sprite("Txt_panal.png", {.at = {530, 535}});
    addSliding(canvas, "Txt_vandor.png", {478, 1591}, {478, 591}, 0.5);
    addSliding(canvas, "Txt_quellin.png", {542, 1493}, {542, 493}, 0.5);
    playButton = addSliding(canvas, "play_Btn.png", {1592, 280}, {592, 280}, 1.5);
    playButton->run(breathing());
    moreButton = addSliding(canvas, "more_Btn.png", {1670, 172}, {670, 172}, 1.0);
    moreButton->run(rocking());
    canvas.sprite("Blood_drops1.png", {.at = {578, 605}});
    canvas.sprite("knife.png", {.at = {682, 639}});
    canvas.sprite("Blood_drops2.png", {.at = {592, 420}});
    canvas.sprite("Blood_drops4.png", {.at = {588, 326}});
    soundButton = addSliding(canvas, "SOUND.png", {1967, 54}, {967, 54}, 0.5);
    soundButton->run(rocking());

    if (MUSIC == kSoundOn) {
        stage().device.audio.setEffectsVolume(1);
        stage().device.audio.playMusic("mn.mp3");
    }
    return true;
}

void HelloWorld::entered() {
    listenForTouches();
}

bool HelloWorld::touchBegan(Point touch) {
    // The press leaves the button Waiting, so a second tap cannot ask for the story again.
    if (pressOnce(*playButton, touch)) {
        _Play();
        _touch_sound();
    }
    if (isHit(*moreButton, touch)) {
        _touch_sound();
        jellyPress(*moreButton);
        hideBanner();
    }
    if (isHit(*soundButton, touch)) {
        _touch_sound();
        _Sound();
    }
    // Claimed even when no button was hit, because a refused touch would not be followed to its
    // end and touchEnded would not log it.
    return true;
}

void HelloWorld::touchEnded(Point touch) {
    logPageTouchEnd(touch);
}

void HelloWorld::_Play() {
    cutTo<Story_Level>();
    jellyPress(*playButton);
}

// The title music is only turned down, so that it is there again when the sound comes back.
void HelloWorld::_Sound() {
    // Any value other than kSoundOn counts as off, so the switch then turns the sound on.
    const bool turnsOn = MUSIC != kSoundOn;
    soundButton->setImage(turnsOn ? "SOUND.png" : "MUTE.png");
    stage().device.audio.setMusicVolume(turnsOn ? 1 : 0);
    stage().device.audio.setEffectsVolume(turnsOn ? 1 : 0);
    MUSIC = turnsOn ? kSoundOn : kSoundOff;
    jellyPress(*soundButton);
}

void HelloWorld::_touch_sound() {
    clickOver();
}

}  // namespace game
