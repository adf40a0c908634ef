# Object attributes of the tool-chain vendor: integer tag 4 (even) and
# string tag 5 (odd).
	.tolk_attribute 4, 1
	.tolk_attribute 5, "xy"
