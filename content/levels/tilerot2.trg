<?xml version="1.0" encoding="utf-8"?>
<!-- A harder tile rotation puzzle: 48 small square tiles, 6 rows of 8. -->
<xui>
  <texture id="trg_mask" uri="art/minigame/tile_mask_75.png"/>
  <texture id="trg_select" uri="art/minigame/tile_select_75x75.png"/>
  <texture id="trg_frame" uri="art/minigame/puzzle_frame.png"/>
  <qz:tilerotgameobjects id="tilerotgameboard" x="0" y="0" w="1024" h="768" rows="6" columns="8" blockw="75" blockh="75" tilex="0" tiley="0" ox="-3" oy="-3" issquare="true" mask="trg_mask" maskx="0" masky="0">
    <container id="tilerotgameframes" x="0" y="0" w="1024" h="768">
      <image id="tile_background_overlay" x="198" y="106" tex="trg_frame"/>
      <image id="tile_select" tex="trg_select" flags="traverse update"/>
    </container>
    <container id="objects" x="0" y="0" w="1024" h="768"/>
    <container id="overlays" x="0" y="0" w="1024" h="768"/>
    <container id="shadows" x="0" y="0" w="1024" h="768"/>
  </qz:tilerotgameobjects>
</xui>
