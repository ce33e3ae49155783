# The final puzzle's frame and its final block puzzle live in the block puzzle's folder.
set(links quenthira_minigames_block zeb)
