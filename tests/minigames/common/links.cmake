# The mini-games' common kit is plain code: its tests need neither a game nor the platform library.
set(links quenthira_minigames_common)
