"""Tables of buff kinds for the battles a player fights outside the campaign's own fights, one module a
family of kinds; gen_campaign.py turns each table into the pack's Buff and BuffType rows."""
