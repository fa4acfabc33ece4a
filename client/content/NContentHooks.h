#pragma once

// The handlers by which the feature rooms hear the lower rooms: a lower class that must tell a higher room
// something (a reply arrived, a screen should redraw, a dialog should open) offers a hook list, and these
// functions fill them at start-up, one per lower room, in the order NClientContent::Register calls them.
struct NContentHooks {
    static void InstallApp();         // client/app
    static void InstallGui();         // client/gui
    static void InstallData();        // client/resources and client/data
    static void InstallModel();       // client/model
    static void InstallBattle();      // client/battle: its tutorial, mode, scene and console hooks
    static void InstallHeroItemNet(); // client/net/packets/heroes and items
    static void InstallTradeNet();    // client/net/packets/items' trade market
    static void InstallNet();         // the rest of client/net
    static void InstallModeNet();     // client/net/packets/modes
    static void InstallChatNet();     // client/net/packets/social's chat connections
    static void InstallBooks();       // client/items/books' queries into the adventure map
    static void InstallSocialNet();   // client/net/packets/social's boards, post, friends and achievements
    static void InstallFriendNet();   // the friend store's and the friend replies' screens
    static void InstallChatScreens(); // client/social/chat's info dialogs, shop tabs and console
    static void InstallDevtools();    // client/devtools' console: its chat lines, redraws and replies
    static void InstallShopNet();     // client/net/packets/shop's catalogue, purchase and birthday replies
    static void InstallShopPackages(); // the package shop's screens and the seven-day dialogs
    static void InstallNotices();     // the notice store's toasts and the notice board's promotion page
    static void InstallGuildScreens(); // client/net/packets/guild's replies to the guild scene and lobby screens
    static void InstallGuildMemberScreens(); // the guild's member, management, log and reward screens
    static void InstallTutorialNet();        // client/net/packets/tutorial's replies to the tutorial overlay
    static void InstallTutorialScreens();    // the dialogs the tutorial overlay closes over other rooms
    static void InstallTutorialLobbyElements();   // the lobby, school and post screens the tutorial elements drive
    static void InstallGuildWarScreens();    // the castle, gate, formation and lending screens
    static void InstallCutScenes();          // the registration prolog's director and the cut-scene back key
    static void InstallGuildEconomyScreens(); // the guild's storage, training and shop screens
    static void InstallTutorialSceneChanges(); // the scene-change tutorial elements' lobby and adventure roads
    static void InstallGuildLabScreens();    // the laboratory, guild-skill and research assist screens
    static void InstallTutorialStageMap();   // the story and adventure maps and the battle the stage map elements drive
    static void InstallTutorialAdventureElements(); // the adventure map, lobby and hero/item screens of the adventure elements
    static void InstallFeatureRooms();       // the shop's, heroes', items', social and modes' queries and news to higher rooms
};
