# The two-picture games play the hidden-object scene's animations: their tests link that folder too.
set(links quenthira_minigames_place quenthira_hiddenobject zeb)
