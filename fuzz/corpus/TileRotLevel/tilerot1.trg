<?xml version="1.0" encoding="utf-8"?>
<!-- A tile rotation puzzle of twelve square tiles, 3 rows of 4: turn each upright, a row or column locks when all of it is. -->
<xui>
  <texture id="trg_mask" uri="art/minigame/tile_mask_150.png"/>
  <texture id="trg_select" uri="art/minigame/tile_select_150x150.png"/>
  <texture id="trg_frame" uri="art/minigame/puzzle_frame.png"/>
  <qz:tilerotgameobjects id="tilerotgameboard" x="0" y="0" w="1024" h="768" rows="3" columns="4" blockw="150" blockh="150" tilex="0" tiley="0" ox="-3" oy="-3" issquare="true" mask="trg_mask" maskx="0" masky="0">
    <container id="tilerotgameframes" x="0" y="0" w="1024" h="768">
      <image id="tile_background_overlay" x="198" y="106" tex="trg_frame"/>
      <image id="tile_select" tex="trg_select" flags="traverse update"/>
    </container>
    <container id="objects" x="0" y="0" w="1024" h="768"/>
    <container id="overlays" x="0" y="0" w="1024" h="768"/>
    <container id="shadows" x="0" y="0" w="1024" h="768"/>
  </qz:tilerotgameobjects>
</xui>
