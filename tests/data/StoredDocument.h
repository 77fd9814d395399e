#pragma once

namespace data {

/// A save as it stands on players' devices.
inline constexpr auto StoredDocument = R"({
  "Last Session Date": "2024-02-28T09:15:00.1234567+00:00",
  "Session Count": 7,
  "Day One Retention Sent": true,
  "Ads Viewed": 2,
  "Limit Mistakes": true,
  "Map Progress": {
    "Tutorial": 1,
    "Easy": 2,
    "Normal": 0,
    "Hard": 0,
    "Insane": 0,
    "Sequence": 0
  },
  "Map Level Numbers": {
    "Tutorial": 2,
    "Easy": 3,
    "Normal": 1,
    "Hard": 1,
    "Insane": 1,
    "Sequence": 1
  },
  "Play Time Day 0": 340,
  "All Levels Was Completed": {
    "Easy": -1,
    "Normal": -1,
    "Hard": -1,
    "Insane": -1
  },
  "Levels Passed": [
    "f",
    "a"
  ],
  "Last Passed Levels": {
    "Easy": "a"
  },
  "Opened Normal During Selector Lock": true,
  "Opened Hard During Selector Lock": false,
  "Opened Insane During Selector Lock": false,
  "Hints": {
    "RevealCell": 5,
    "ClearMistakes": -1,
    "Skip": 0
  },
  "Level Progress": {
    "Id": "c",
    "Lives": 2,
    "State": [
      [
        1,
        4
      ]
    ],
    "IsValidSelf": true
  },
  "Level Progress Daily Challenge": null,
  "Level Progress Detective Stories": {
    "Id": "gone",
    "Lives": 3,
    "State": [],
    "IsValidSelf": false
  },
  "Level Progress Block Puzzle": null,
  "Detective Story Current Event Data": {
    "Current event id": 3,
    "Current event status": 2,
    "Current event start date": "2024-02-27T08:00:00",
    "Count made prolongations": 1,
    "Is Showed Extend Dialog": true
  },
  "Detective Story Events Progress": {
    "3": 7,
    "1": 2
  },
  "Detective Story Launches Count": {},
  "Detective Story Is Showed Start Popup": true,
  "Show Count Detective Stories Start Popup": 1,
  "Show Count Detective Stories Add Time Popup": 2,
  "Show Count Detective Stories Screen": 3,
  "Show Count Cases Start Popup": 4,
  "Cases Is Showed Start Popup": true,
  "Cases Data": {
    "Seasons": [
      {
        "Id": 1,
        "Is Unlocked": true,
        "Last Started Level": null,
        "Chapters": [
          {
            "Id": 1,
            "Is Unlocked": true,
            "Levels": [
              {
                "Id": "a",
                "Is Completed": true,
                "Progress Data": null
              }
            ]
          }
        ],
        "Recently Played Chapter Id": 1
      }
    ],
    "Last Date Showed Start Popup": "2024-02-20T18:00:00.5+00:00",
    "Last Date Showed Start Popup New Levels": "0001-01-01T00:00:00",
    "Last Visit Cases": "0001-01-01T00:00:00"
  },
  "Daily Challenges Is Showed Start Popup": false,
  "Daily Challenges Data": {
    "First date": "0001-01-01T00:00:00",
    "Levels": null,
    "Months with rewards": null,
    "Saved date level": "0001-01-01T00:00:00"
  },
  "Level Restarts": {
    "Level Id": "c",
    "Count": 2
  },
  "Level Revives": {
    "Level Id": "none",
    "Count": 0
  },
  "Boosters Used": {
    "Level Id": null,
    "Count": 1
  },
  "Last Date Showed Update Popup": "0001-01-01T00:00:00",
  "Show Count Update Popup": {
    "1.4.0": 2
  },
  "Last Showed App Open Ad Date": "0001-01-01T00:00:00",
  "Block Puzzle Save Data": {
    "Setted Disabled Status": true,
    "Disabled": false,
    "Map": [
      {
        "Number": 1,
        "Chapters": [
          {
            "Number": 1,
            "Levels Total": 3,
            "Levels Completed": 3,
            "Keys Need": 0,
            "Status": 3
          }
        ],
        "IsDefault": true
      }
    ],
    "Progress Data": null,
    "Tutorial Chapter Showed": true,
    "Tutorial Second Chapter Showed": false,
    "Tutorial Third Chapter Showed": false,
    "Tutorial Button Play Showed": false,
    "Total Levels Completed": 1,
    "Sent Levels Events D0": [],
    "Sent Levels Events D7": [],
    "Total Keys Gained": 4,
    "Sent Keys Events D0": [],
    "Sent Keys Events D7": [],
    "LevelsCompleted": 3,
    "CanShowTutorialSecondChapter": false,
    "CanShowTutorialThirdChapter": false,
    "IsCompletedFirstChapter": true
  },
  "Shop Save Data": {
    "Setted Forever Status": true,
    "Enabled Forever": true,
    "Enabled Cases Coins Forever": true,
    "ReceivedInitialCoins": true,
    "UserCoins": 125,
    "BoughtLevelsCases": [
      {
        "Id": 1,
        "Chapters": [
          {
            "Id": 1,
            "Levels": [
              1
            ]
          }
        ]
      }
    ],
    "CountBoughtStoreItems": {
      "free": 3
    },
    "CountBoughtStoreItemsDaily": {
      "free": {
        "Item1": "2024-02-28T09:20:00Z",
        "Item2": 1
      }
    }
  }
})";

}
