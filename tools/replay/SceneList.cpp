/*
 * Holds the table that links each scene's class name to the function that creates it. The SCENE
 * macro makes an entry from a bare class name, and allScenes builds the table on its first call
 * and hands out the same one from then on. A lookup by name, as in Replay::enter, can therefore
 * start a scene without knowing its type.
 */
#include "tools/replay/SceneList.h"

#include "levels/chapter1/Main_Level_1.h"
#include "levels/chapter1/Phase_2.h"
#include "levels/chapter1/Phase_3.h"
#include "levels/chapter1/Phase_3_1.h"
#include "levels/chapter1/Phase_3_2.h"
#include "levels/chapter1/Phase_4.h"
#include "levels/chapter1/Phase_5.h"
#include "levels/chapter1/Phase_6.h"
#include "levels/chapter2/Sceane_2_lvl_1.h"
#include "levels/chapter2/Sceane_2_lvl_2.h"
#include "levels/chapter2/Sceane_2_lvl_2_1.h"
#include "levels/chapter2/Sceane_2_lvl_3_1.h"
#include "levels/chapter2/Sceane_2_lvl_4.h"
#include "levels/chapter2/Sceane_2_lvl_5.h"
#include "levels/chapter2/Sceane_2_lvl_5_1.h"
#include "levels/chapter2/Sceane_2_lvl_6.h"
#include "levels/chapter3/Sceane_3_lvl_1.h"
#include "levels/chapter3/Sceane_3_lvl_2.h"
#include "levels/chapter3/Sceane_3_lvl_2_1.h"
#include "levels/chapter3/Sceane_3_lvl_3.h"
#include "levels/chapter3/Sceane_3_lvl_3_1.h"
#include "levels/chapter3/Sceane_3_lvl_4.h"
#include "levels/chapter3/Sceane_3_lvl_5.h"
#include "levels/chapter3/Sceane_3_lvl_6.h"
#include "levels/chapter4/Sceane_4_lvl_1.h"
#include "levels/chapter4/Sceane_4_lvl_1_1.h"
#include "levels/chapter4/Sceane_4_lvl_2.h"
#include "levels/chapter4/Sceane_4_lvl_3.h"
#include "levels/chapter4/Sceane_4_lvl_4.h"
#include "levels/chapter4/Sceane_4_lvl_4_1.h"
#include "levels/chapter4/Sceane_4_lvl_5.h"
#include "levels/chapter4/Sceane_4_lvl_6.h"
#include "levels/chapter4/Sceane_4_lvl_7.h"
#include "levels/chapter5/Sceane_5_lvl_1.h"
#include "levels/chapter5/Sceane_5_lvl_1_1.h"
#include "levels/chapter5/Sceane_5_lvl_1_2.h"
#include "levels/chapter5/Sceane_5_lvl_2.h"
#include "levels/chapter5/Sceane_5_lvl_2_1.h"
#include "levels/chapter5/Sceane_5_lvl_3.h"
#include "levels/chapter5/Sceane_5_lvl_4.h"
#include "levels/chapter5/Sceane_5_lvl_5.h"
#include "screens/HelloWorld.h"
#include "screens/Story_Level.h"

// Writes the class name once for both uses: SCENE(Phase_2) becomes SceneEntry("Phase_2",
// game::Phase_2::createScene). The text is the exact spelling a script must give, so renaming a
// class also changes the script command that enters it. The argument has to be a bare name, as the
// macro adds the namespace itself. A class whose createScene does not fit the pointer type in
// SceneEntry fails to compile.
#define SCENE(Class) SceneEntry(#Class, game::Class::createScene)

namespace replay {

// Returns a reference to one shared vector, so iterators from separate calls can be compared;
// Replay::enter relies on this when it checks its result against allScenes().end().
const std::vector<SceneEntry>& allScenes() {
    // Filling the table stores function pointers only; no scene is created until an entry's
    // createScene is called. A new scene needs its header above and an entry here. The order
    // differs from that of the includes: Phase_3_2 stands before Phase_3_1.
    static const std::vector<SceneEntry> scenes{
        SCENE(HelloWorld),       SCENE(Story_Level),      SCENE(Main_Level_1),     SCENE(Phase_2),
        SCENE(Phase_3),          SCENE(Phase_3_2),        SCENE(Phase_3_1),        SCENE(Phase_4),
        SCENE(Phase_5),          SCENE(Phase_6),          SCENE(Sceane_2_lvl_1),   SCENE(Sceane_2_lvl_2),
        SCENE(Sceane_2_lvl_2_1), SCENE(Sceane_2_lvl_3_1), SCENE(Sceane_2_lvl_4),   SCENE(Sceane_2_lvl_5),
        SCENE(Sceane_2_lvl_5_1), SCENE(Sceane_2_lvl_6),   SCENE(Sceane_3_lvl_1),   SCENE(Sceane_3_lvl_2),
        SCENE(Sceane_3_lvl_2_1), SCENE(Sceane_3_lvl_3),   SCENE(Sceane_3_lvl_3_1), SCENE(Sceane_3_lvl_4),
        SCENE(Sceane_3_lvl_5),   SCENE(Sceane_3_lvl_6),   SCENE(Sceane_4_lvl_1),   SCENE(Sceane_4_lvl_1_1),
        SCENE(Sceane_4_lvl_2),   SCENE(Sceane_4_lvl_3),   SCENE(Sceane_4_lvl_4),   SCENE(Sceane_4_lvl_4_1),
        SCENE(Sceane_4_lvl_5),   SCENE(Sceane_4_lvl_6),   SCENE(Sceane_4_lvl_7),   SCENE(Sceane_5_lvl_1),
        SCENE(Sceane_5_lvl_1_1), SCENE(Sceane_5_lvl_1_2), SCENE(Sceane_5_lvl_2),   SCENE(Sceane_5_lvl_2_1),
        SCENE(Sceane_5_lvl_3),   SCENE(Sceane_5_lvl_4),   SCENE(Sceane_5_lvl_5)};
    return scenes;
}

}  // namespace replay
