"""Helpers of tools/build_assets.py: manifests to .anim, narration, effects and tunes to MP3."""
