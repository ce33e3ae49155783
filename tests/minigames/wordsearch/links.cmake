# The word search strikes its words out with the adventure's images: its tests link that folder too.
set(links quenthira_minigames_wordsearch quenthira_adventure zeb)
