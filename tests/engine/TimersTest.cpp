#include <gmock/gmock.h>

#include "engine/Timers.h"

using testing::ElementsAre;

struct Timing : testing::Test {
    void ring() { rings.push_back(frame); }
    void ringThrice() {
        ring();
        if (rings.size() == 3) timers.stop<&Timing::ringThrice>();
    }
    void ringAndAskAgain() {
        ring();
        timers.once<&Timing::ringAndAskAgain>(0.1, this);
    }
    void passUntil(int last) {
        while (frame < last) ++frame, timers.advance(1.0 / 60);
    }

    engine::Timers timers;
    std::vector<int> rings;
    int frame = 0;
};

TEST_F(Timing, AskingAgainForAPendingOneShotChangesNothing) {
    timers.once<&Timing::ring>(0.3, this);
    passUntil(10);
    timers.once<&Timing::ring>(0.3, this);
    passUntil(100);
    EXPECT_THAT(rings, ElementsAre(18));
}

TEST_F(Timing, ARepeatingTimerIsNotDoubledAndCanStopItself) {
    timers.every<&Timing::ringThrice>(0.3, this);
    passUntil(5);
    timers.every<&Timing::ringThrice>(0.3, this);
    passUntil(100);
    EXPECT_THAT(rings, ElementsAre(18, 36, 54));
}

TEST_F(Timing, AOneShotCanAskForItselfAgainUntilAllAreStopped) {
    timers.once<&Timing::ringAndAskAgain>(0.1, this);
    passUntil(14);
    timers.stopAll();
    passUntil(100);
    EXPECT_THAT(rings, ElementsAre(6, 12));
}

TEST_F(Timing, APerFrameTimerRunsOnceHoweverLongTheFrame) {
    timers.everyFrame<&Timing::ring>(this);
    timers.advance(5);
    passUntil(2);
    EXPECT_THAT(rings, ElementsAre(0, 1, 2));
}
