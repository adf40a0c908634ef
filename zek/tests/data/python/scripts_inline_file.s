! A .debug_zek_scripts section whose inline script runs "file" (which
! would free the file the script is loaded from) and then "symbol-file".
	.section .debug_zek_scripts,"",@progbits
	.byte 4
	.ascii "file-inside\nimport zek\nfor command in ('file', 'symbol-file'):\n    try:\n        zek.execute(command)\n    except zek.error as e:\n        print('refused:', e)\nprint(zek.current_progspace().filename)\n"
	.byte 0
